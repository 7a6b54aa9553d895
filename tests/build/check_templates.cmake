# The build writes a built-in layout beside a program only where no template of that name
# exists: an edited template (whatever the case of its name) survives every build.
set(dir "${WORK}/templates")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}")
file(WRITE "${WORK}/builtin.xml" "<report>built-in</report>")
file(WRITE "${dir}/OGRBEL.RTM" "<report>edited by the office</report>")

foreach(name ogrbel.rtm Trans.Rtm)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${WORK}/builtin.xml -DDIR=${dir} -DNAME=${name}
                    -P ${INSTALLER} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "installing ${name} failed")
    endif()
endforeach()

file(READ "${dir}/OGRBEL.RTM" edited)
if(NOT edited STREQUAL "<report>edited by the office</report>")
    message(FATAL_ERROR "the edited template was overwritten")
endif()
file(GLOB files RELATIVE "${dir}" "${dir}/*")
list(SORT files)
if(NOT files STREQUAL "OGRBEL.RTM;Trans.Rtm")
    message(FATAL_ERROR "unexpected files beside the program: ${files}")
endif()
file(READ "${dir}/Trans.Rtm" fresh)
if(NOT fresh STREQUAL "<report>built-in</report>")
    message(FATAL_ERROR "a missing template was not written")
endif()
