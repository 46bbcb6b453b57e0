# Debian's build flags (dpkg-buildflags: stack protector, _FORTIFY_SOURCE, format checks,
# read-only relocations, immediate binding) in every build that can become a package, so the
# suite runs the programs the .deb ships. Optimisation and debug information stay the build
# type's. Sanitizer and fuzzing builds keep their own instrumentation and are never packaged.
# Included from the top-level CMakeLists.txt before any target is defined.
option(TICKORA_DEBIAN_BUILDFLAGS "Compile and link with the flags of dpkg-buildflags" ON)
find_program(TICKORA_DPKG_BUILDFLAGS dpkg-buildflags)
set(TICKORA_HARDENED OFF)
if(TICKORA_DEBIAN_BUILDFLAGS AND TICKORA_DPKG_BUILDFLAGS AND NOT TICKORA_SANITIZE
   AND NOT TICKORA_BUILD_FUZZ)
    # Everything that hardening offers, unless the caller chose otherwise.
    set(maint_options "hardening=+all")
    if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
        set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maint_options}"
                    ${TICKORA_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
        endif()
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
        list(JOIN flags " " TICKORA_DEB_${kind})
    endforeach()
    string(APPEND CMAKE_CXX_FLAGS " ${TICKORA_DEB_CPPFLAGS} ${TICKORA_DEB_CXXFLAGS}")
    foreach(kind EXE SHARED MODULE)
        string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${TICKORA_DEB_LDFLAGS}")
    endforeach()
    set(TICKORA_HARDENED ON)
    message(STATUS "Debian build flags: ${TICKORA_DEB_CPPFLAGS} ${TICKORA_DEB_CXXFLAGS} "
                   "${TICKORA_DEB_LDFLAGS}")
endif()
