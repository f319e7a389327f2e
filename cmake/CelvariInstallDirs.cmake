# Where an installation puts the programs and their catalogues. Linux: the usual prefix tree, the
# catalogues under share/, where the programs look after their own folder. Windows: one folder, the
# programs at its top with their DLLs, plugins and catalogues beside them, where Windows and the
# programs look first; the portable zip and the installer hold this folder as it is.
if(WIN32)
    set(CMAKE_INSTALL_BINDIR .)
    set(CELVARI_INSTALL_CATALOGUEDIR .)
else()
    include(GNUInstallDirs)
    set(CELVARI_INSTALL_CATALOGUEDIR ${CMAKE_INSTALL_DATADIR}/celvariconfig/translations)
endif()
