# Installed layout: the binaries live in the program folder beside the shipped package, so
# that /proc/self/exe leads to setup.ini; bin/ holds symbolic links to them.
include(GNUInstallDirs)
set(MERLAX_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/merlax CACHE STRING
    "Program folder of an installed copy: binaries, setup.ini and the style package")

# Installs the executable `target` into the program folder and links it from bin/.
function(merlax_install_program target)
    install(TARGETS ${target} RUNTIME DESTINATION ${MERLAX_INSTALL_PROGRAM_DIR})
    if(IS_ABSOLUTE "${MERLAX_INSTALL_PROGRAM_DIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
        set(link_target "${MERLAX_INSTALL_PROGRAM_DIR}/${target}")
        if(NOT IS_ABSOLUTE "${link_target}")
            set(link_target "\${CMAKE_INSTALL_PREFIX}/${link_target}")
        endif()
    else()
        # A relative link keeps the installed tree movable (DESTDIR, relocated prefix).
        file(RELATIVE_PATH link_target "/prefix/${CMAKE_INSTALL_BINDIR}"
             "/prefix/${MERLAX_INSTALL_PROGRAM_DIR}/${target}")
    endif()
    if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
        set(link_folder "\$ENV{DESTDIR}${CMAKE_INSTALL_BINDIR}")
    else()
        set(link_folder "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
    endif()
    install(CODE "
        file(MAKE_DIRECTORY \"${link_folder}\")
        file(REMOVE \"${link_folder}/${target}\")
        message(STATUS \"Installing: ${link_folder}/${target} -> ${link_target}\")
        file(CREATE_LINK \"${link_target}\" \"${link_folder}/${target}\" SYMBOLIC)
    ")
endfunction()
