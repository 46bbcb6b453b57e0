# Fails when a source includes a header from a layer above its own, or when a layer below
# qtplatform includes Qt. Run as `cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake`; the build
# runs it before compiling the libraries, and CTest runs it as the test "layering".
#
# Each folder with the top-level folders its sources may include from (its own and those below).
set(layers
    "resources:resources"
    "core:core,resources"
    "publish:publish,core,resources"
    "content:content,publish,core,resources"
    "qtplatform:qtplatform,content,publish,core,resources"
    "feeds:feeds"
    "feedimport:feedimport,feeds,qtplatform,content,publish,core,resources"
    "workspace:workspace,feedimport,feeds,qtplatform,content,publish,core,resources"
    "app/cli:app,feedimport,feeds,qtplatform,content,publish,core,resources")
set(qt_free resources core publish content)

set(faults "")
foreach(layer ${layers})
    string(REPLACE ":" ";" parts "${layer}")
    list(GET parts 0 folder)
    list(GET parts 1 allowed)
    string(REPLACE "," ";" allowed "${allowed}")
    file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp
        ${SOURCE_DIR}/${folder}/*.inc)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line ${includes})
            file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
            if(line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
                list(FIND allowed "${CMAKE_MATCH_1}" at)
                if(at EQUAL -1)
                    string(APPEND faults "  ${shown}: ${line} (layer ${folder})\n")
                endif()
            elseif(line MATCHES "#[ \t]*include[ \t]*<Q")
                list(FIND qt_free "${folder}" at)
                if(NOT at EQUAL -1)
                    string(APPEND faults "  ${shown}: ${line} (no Qt below qtplatform)\n")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes that point up the layers:\n${faults}")
endif()
