# Run by the installation (install(SCRIPT) in packaging/) after every file is in place, when the
# installation strips (cpack, cmake --install --strip): the programs as Debian's dh_strip strips
# them (the compiler's notes too, which lintian looks for), and on Windows the runtime DLLs and
# plugins that install(FILES) copies as they are. strip_command and program_dir come from the
# build (no strip_command with MSVC, whose programs keep their symbols apart anyway).
if(NOT CMAKE_INSTALL_DO_STRIP OR NOT strip_command)
    return()
endif()
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB_RECURSE binaries LIST_DIRECTORIES false "${root}/*.exe" "${root}/*.dll")
set(programs "")
if(program_dir)
    file(GLOB programs LIST_DIRECTORIES false "${root}/${program_dir}/*")
endif()
foreach(binary IN LISTS binaries programs)
    if(NOT IS_SYMLINK "${binary}")
        execute_process(COMMAND "${strip_command}" --remove-section=.comment --remove-section=.note
                                --strip-unneeded "${binary}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
