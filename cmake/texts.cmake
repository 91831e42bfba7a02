# The game's texts: one YAML file per language under assets/texts/, compiled into the game library as constants.
add_executable(textgen tools/textgen/main.cpp)
target_link_libraries(textgen PRIVATE saltwake_engine PkgConfig::YAMLCPP)

file(GLOB TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/texts/*.yaml)
set(TEXT_TABLE ${CMAKE_BINARY_DIR}/generated/text_table.cpp)
add_custom_command(
  OUTPUT ${TEXT_TABLE}
  COMMAND textgen ${CMAKE_SOURCE_DIR}/assets/texts ${TEXT_TABLE}
  DEPENDS textgen ${TEXT_SOURCES}
  COMMENT "Compiling the texts"
  VERBATIM)
target_sources(saltwake_game PRIVATE ${TEXT_TABLE})
