# The Windows deliveries: a portable zip and an NSIS installer (cpack -G "ZIP;NSIS" in the cross
# build). Both hold the one folder cmake/CelvariInstallDirs.cmake describes: the programs at its
# top, the Qt and MinGW runtime DLLs beside them (Windows looks for them there first), Qt's
# platform and style plugins in their subfolders, the catalogues, a short readme and the licence.

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
        DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
        DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}")
        message(FATAL_ERROR "The compiler does not know where ${runtime} is")
    endif()
    install(FILES ${runtime_path} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# Qt's own catalogues (standard buttons, file dialog) come from the build machine's Qt.
foreach(language de fr)
    find_file(qt_catalogue_${language} qtbase_${language}.qm
              PATHS ${QT_HOST_PATH}/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT qt_catalogue_${language})
        message(FATAL_ERROR "qtbase_${language}.qm not found: install qt6-translations-l10n")
    endif()
    install(FILES ${qt_catalogue_${language}} DESTINATION ${CELVARI_INSTALL_CATALOGUEDIR})
    # Beside the program in the build tree too, where the build's own catalogues are.
    file(COPY ${qt_catalogue_${language}} DESTINATION ${CMAKE_BINARY_DIR}/bin)
endforeach()

# The licence as the installer shows it for the pilot to agree to and the zip holds it: the
# package's copyright text (copyright, in Debian's format), in Windows line ends.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/copyright copyright_text)
string(REGEX MATCH "\nCopyright: ([^\n]*)" copyright_line "${copyright_text}")
set(holders "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nLicense: [^\n]*\n(( [^\n]*\n?)*)" licence_paragraph "${copyright_text}")
# Debian's continuation lines lose their leading blank; a lone "." is an empty line.
string(REGEX REPLACE "\n " "\n" licence_text "\n${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n\\.\n" "\n\n" licence_text "${licence_text}")
string(REPLACE "\n" "\r\n" licence_text "CelvariConfig\nCopyright ${holders}\n${licence_text}")
set(licence_file ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)
file(WRITE ${licence_file} "${licence_text}")
configure_file(windows/README.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${licence_file} ${CMAKE_CURRENT_BINARY_DIR}/README.txt
        DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CPACK_GENERATOR "ZIP;NSIS")
# The archive and installer hold the tree as it is, not under the Debian package's /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX "")
set(CPACK_RESOURCE_FILE_LICENSE ${licence_file})
set(CPACK_PACKAGE_INSTALL_DIRECTORY CelvariConfig)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY CelvariConfig)
# The installer's own script (cmake/NSIS.template.in): the registry values Windows expects, one
# Start-menu entry, English, German and French, the program started from the last page.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
# A 64-bit installer for the 64-bit program: it installs into the 64-bit Program Files and
# registry, and runs where no 32-bit layer is installed.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME CelvariConfig)
set(CPACK_NSIS_PACKAGE_NAME CelvariConfig)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_SOURCE_DIR}/icons/CelvariConfig.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_SOURCE_DIR}/icons/CelvariConfig.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME CelvariConfig.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${CELVARI_HOMEPAGE})
set(CPACK_NSIS_HELP_LINK ${CELVARI_HOMEPAGE}/tree/main/docs)

# "Open with" for the device's files (.cfg): the program's own file type, offered for .cfg without
# taking the extension from whatever opens it now. SHCTX is the machine's part of the registry,
# where the installer writes (cmake/NSIS.template.in).
set(celvari_progid CelvariConfig.SettingsFile)
set(celvari_open "\\\"$INSTDIR\\\\CelvariConfig.exe\\\" \\\"%1\\\"")
string(CONCAT CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\${celvari_progid}' '' 'Celvari settings file'\n"
    "WriteRegStr SHCTX 'Software\\\\Classes\\\\${celvari_progid}\\\\DefaultIcon' '' '$INSTDIR\\\\CelvariConfig.exe,0'\n"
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
    "Delete '$INSTDIR\\\\CelvariConfig.ini'\n"
    "Delete '$INSTDIR\\\\CelvariConfig.ini.lock'\n")
