# Declares one engine-style module: <Dir>/Public and <Dir>/Private sources, the header tool run over
# every header that includes its "<Header>.generated.h", and the module's dependencies.
#
#   talvenor_add_module(<Name> DIR <dir> [DEPENDS <modules>...] [PRIVATE_DEPENDS <modules>...])
#
# Every module is a shared library so that its static registration runs whenever it is linked.
set(TALVENOR_HEADER_TOOL ${CMAKE_SOURCE_DIR}/Engine/Source/Programs/HeaderTool/HeaderTool.py)
file(GLOB_RECURSE TALVENOR_HEADER_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Engine/Source/Programs/HeaderTool/*.py)

# The reflected headers of every module TARGET links to, directly or through their public dependencies:
# the header tool's checks read the classes declared there (a parameter may not hide an inherited property).
function(talvenor_dependency_headers TARGET OUT)
  get_target_property(queue ${TARGET} LINK_LIBRARIES)
  set(seen)
  set(headers)
  while(queue)
    list(POP_FRONT queue dependency)
    if(NOT TARGET ${dependency} OR dependency IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${dependency})
    get_target_property(reflected ${dependency} TALVENOR_REFLECTED_HEADERS)
    if(reflected)
      list(APPEND headers ${reflected})
    endif()
    get_target_property(next ${dependency} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND queue ${next})
    endif()
  endwhile()
  set(${OUT} ${headers} PARENT_SCOPE)
endfunction()

function(talvenor_write_list FILE ITEMS)
  string(REPLACE ";" "\n" text "${ITEMS}")
  file(WRITE ${FILE}.in "${text}\n")
  configure_file(${FILE}.in ${FILE} COPYONLY)
endfunction()

function(talvenor_reflect_headers TARGET NAME DIR)
  set(gen_dir ${CMAKE_BINARY_DIR}/Intermediate/${NAME})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${DIR}/*.h)
  set(reflected)
  set(outputs)
  foreach(header IN LISTS headers)
    get_filename_component(stem ${header} NAME_WE)
    file(STRINGS ${header} marker REGEX "#include \"${stem}\\.generated\\.h\"")
    if(marker)
      list(APPEND reflected ${header})
      list(APPEND outputs ${gen_dir}/${stem}.generated.h ${gen_dir}/${stem}.gen.cpp)
    endif()
  endforeach()
  if(NOT reflected)
    return()
  endif()
  list(APPEND outputs ${gen_dir}/${NAME}.init.gen.cpp)
  set_property(TARGET ${TARGET} PROPERTY TALVENOR_REFLECTED_HEADERS ${reflected})
  talvenor_dependency_headers(${TARGET} dependency_headers)
  set(list_file ${gen_dir}/${NAME}.headers.txt)
  set(dependency_list_file ${gen_dir}/${NAME}.dependency-headers.txt)
  talvenor_write_list(${list_file} "${reflected}")
  talvenor_write_list(${dependency_list_file} "${dependency_headers}")
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${Python3_EXECUTABLE} ${TALVENOR_HEADER_TOOL} --module ${NAME} --output ${gen_dir} --headers ${list_file}
      --dependency-headers ${dependency_list_file}
    DEPENDS ${reflected} ${dependency_headers} ${list_file} ${dependency_list_file} ${TALVENOR_HEADER_TOOL_SOURCES}
    COMMENT "Generating reflection code for ${NAME}"
    VERBATIM)
  target_sources(${TARGET} PRIVATE ${outputs})
  target_include_directories(${TARGET} PUBLIC ${gen_dir})
endfunction()

function(talvenor_add_module NAME)
  cmake_parse_arguments(M "" "DIR" "DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  if(NOT M_DIR)
    set(M_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${M_DIR}/Private/*.cpp ${M_DIR}/Public/*.cpp)
  add_library(${NAME} SHARED ${sources})
  target_include_directories(${NAME} PUBLIC ${M_DIR}/Public PRIVATE ${M_DIR}/Private)
  string(TOUPPER ${NAME} upper)
  target_compile_definitions(${NAME}
    PRIVATE UE_MODULE_NAME="${NAME}" UE_PACKAGE_NAME="/Script/${NAME}"
    PUBLIC ${upper}_API=__attribute__\(\(visibility\(\"default\"\)\)\))
  target_link_libraries(${NAME} PUBLIC ${M_DEPENDS} PRIVATE ${M_PRIVATE_DEPENDS})
  talvenor_reflect_headers(${NAME} ${NAME} ${M_DIR})
endfunction()
