cmake_minimum_required(VERSION 3.25)

set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB_RECURSE supplied RELATIVE "${source}" "${source}/ICONA.BMP" "${source}/*.xls")
file(GLOB present RELATIVE "${target}" "${target}/*" "${target}/*/*")
string(TOLOWER "${present}" present)

foreach(name IN LISTS supplied)
    string(TOLOWER "${name}" wanted)
    if(NOT wanted IN_LIST present)
        get_filename_component(folder "${name}" DIRECTORY)
        file(INSTALL "${source}/${name}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
endforeach()
