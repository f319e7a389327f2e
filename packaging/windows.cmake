# The Windows deliveries: a portable zip and an NSIS installer (cpack -G "ZIP;NSIS" in the cross
# build). Both hold the same tree: bin/ with the program, the Qt and MinGW runtime DLLs it needs and
# Qt's platform and style plugins, and share/celvariconfig/translations with the catalogues, where
# the program looks beside its folder.

# The DLLs the program loads, beside it, since Windows looks for them there first.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION bin)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION bin/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION bin/styles)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}")
        message(FATAL_ERROR "The compiler does not know where ${runtime} is")
    endif()
    install(FILES ${runtime_path} DESTINATION bin)
endforeach()

# Qt's own catalogues (standard buttons, file dialog) come from the build machine's Qt.
foreach(language de fr)
    find_file(qt_catalogue_${language} qtbase_${language}.qm
              PATHS ${QT_HOST_PATH}/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT qt_catalogue_${language})
        message(FATAL_ERROR "qtbase_${language}.qm not found: install qt6-translations-l10n")
    endif()
    install(FILES ${qt_catalogue_${language}} DESTINATION share/celvariconfig/translations)
    # Beside the program in the build tree too, where the build's own catalogues are.
    file(COPY ${qt_catalogue_${language}} DESTINATION ${CMAKE_BINARY_DIR}/bin)
endforeach()

set(CPACK_GENERATOR "ZIP;NSIS")
# The archive and installer hold the tree as it is, not under the Debian package's /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX "")
set(CPACK_PACKAGE_INSTALL_DIRECTORY CelvariConfig)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY CelvariConfig)
# A 64-bit installer for the 64-bit program: it installs into the 64-bit Program Files and
# registry, and runs where no 32-bit layer is installed.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_EXECUTABLES CelvariConfig CelvariConfig)
set(CPACK_NSIS_DISPLAY_NAME CelvariConfig)
set(CPACK_NSIS_PACKAGE_NAME CelvariConfig)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_SOURCE_DIR}/icons/CelvariConfig.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_SOURCE_DIR}/icons/CelvariConfig.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\CelvariConfig.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)

# "Open with" for the device's files (.cfg): the program's own file type, offered for .cfg without
# taking the extension from whatever opens it now. SHCTX follows the installer's choice of all
# users or the current one.
set(celvari_progid CelvariConfig.SettingsFile)
set(celvari_open "\\\"$INSTDIR\\\\bin\\\\CelvariConfig.exe\\\" \\\"%1\\\"")
string(CONCAT CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\${celvari_progid}' '' 'Celvari settings file'\n"
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\${celvari_progid}\\\\DefaultIcon' '' '$INSTDIR\\\\bin\\\\CelvariConfig.exe,0'\n"
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\${celvari_progid}\\\\shell\\\\open\\\\command' '' '${celvari_open}'\n"
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\.cfg\\\\OpenWithProgids' '${celvari_progid}' ''\n"
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\Applications\\\\CelvariConfig.exe\\\\shell\\\\open\\\\command' '' '${celvari_open}'\n"
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\Applications\\\\CelvariConfig.exe\\\\SupportedTypes' '.cfg' ''\n")
# A settings file put beside the program by hand goes too, so that the folder itself can go; the
# program keeps its own in the user's AppData when installed.
string(CONCAT CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX 'Software\\\\Classes\\\\${celvari_progid}'\n"
    "DeleteRegValue SHCTX 'Software\\\\Classes\\\\.cfg\\\\OpenWithProgids' '${celvari_progid}'\n"
    "DeleteRegKey /ifempty SHCTX 'Software\\\\Classes\\\\.cfg\\\\OpenWithProgids'\n"
    "DeleteRegKey /ifempty SHCTX 'Software\\\\Classes\\\\.cfg'\n"
    "DeleteRegKey SHCTX 'Software\\\\Classes\\\\Applications\\\\CelvariConfig.exe'\n"
    # The installer's own key, which CPack removes only after this, and the vendor's key above it.
    "DeleteRegKey SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'\n"
    "DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'\n"
    "Delete '$INSTDIR\\\\bin\\\\CelvariConfig.ini'\n"
    "Delete '$INSTDIR\\\\bin\\\\CelvariConfig.ini.lock'\n")
