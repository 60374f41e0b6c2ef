# Declares one engine-style module: <Dir>/Public and <Dir>/Private sources, the header tool run over
# every header that includes its "<Header>.generated.h", and the module's dependencies.
#
#   talvenor_add_module(<Name> DIR <dir> [DEPENDS <modules>...] [PRIVATE_DEPENDS <modules>...])
#
# Every module is a shared library so that its static registration runs whenever it is linked.
set(TALVENOR_HEADER_TOOL ${CMAKE_SOURCE_DIR}/Engine/Source/Programs/HeaderTool/HeaderTool.py)
file(GLOB_RECURSE TALVENOR_HEADER_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Engine/Source/Programs/HeaderTool/*.py)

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
  set(list_file ${gen_dir}/${NAME}.headers.txt)
  string(REPLACE ";" "\n" list_text "${reflected}")
  file(WRITE ${list_file}.in "${list_text}\n")
  configure_file(${list_file}.in ${list_file} COPYONLY)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${Python3_EXECUTABLE} ${TALVENOR_HEADER_TOOL} --module ${NAME} --output ${gen_dir} --headers ${list_file}
    DEPENDS ${reflected} ${list_file} ${TALVENOR_HEADER_TOOL_SOURCES}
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
