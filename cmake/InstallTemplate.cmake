# cmake -DSRC=... -DDIR=... -DNAME=... -P InstallTemplate.cmake
# Writes the built-in layout as a template file only where the folder holds no file of that
# name (compared without regard to case): a template the office edited is never overwritten.
file(GLOB existing LIST_DIRECTORIES false "${DIR}/*")
string(TOLOWER "${NAME}" wanted)
foreach(f ${existing})
    get_filename_component(n "${f}" NAME)
    string(TOLOWER "${n}" n)
    if(n STREQUAL wanted)
        return()
    endif()
endforeach()
file(MAKE_DIRECTORY "${DIR}")
configure_file("${SRC}" "${DIR}/${NAME}" COPYONLY)
