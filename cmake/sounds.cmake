# Music and sound effects: text sources in assets/sounds rendered to Ogg Vorbis at build time.
#   bgm_*.abc  music tracks, two passes rendered and the second kept so the loop is seamless
#   se_*.abc   short musical effects
#   se_*.sox   synthesised effects, one sox layer per line
# Each clip depends only on its source and the render scripts, so an edited sound rebuilds alone.

find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_program(MFTEXT mftext REQUIRED)
find_program(MIDISTATS midistats REQUIRED)

# The compressed soundfont is preferred; the full one sounds the same and is what some systems ship.
set(SALTWAKE_SOUNDFONT "" CACHE FILEPATH "General MIDI soundfont for the music")
if(NOT SALTWAKE_SOUNDFONT)
  foreach(candidate /usr/share/sounds/sf3/FluidR3Mono_GM.sf3 /usr/share/sounds/sf2/FluidR3_Mono_GM.sf3 /usr/share/sounds/sf2/FluidR3_GM.sf2)
    if(EXISTS ${candidate})
      set(SALTWAKE_SOUNDFONT ${candidate} CACHE FILEPATH "General MIDI soundfont for the music" FORCE)
      break()
    endif()
  endforeach()
endif()
if(NOT EXISTS "${SALTWAKE_SOUNDFONT}")
  message(FATAL_ERROR "No General MIDI soundfont found; set SALTWAKE_SOUNDFONT")
endif()

set(SOUND_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets/sounds)
set(SOUND_OUTPUT_DIR ${CMAKE_BINARY_DIR}/assets/sounds)
set(SOUND_TOOLS ${CMAKE_SOURCE_DIR}/tools/sound)
file(MAKE_DIRECTORY ${SOUND_OUTPUT_DIR})

file(GLOB SOUND_SCORES CONFIGURE_DEPENDS ${SOUND_SOURCE_DIR}/*.abc)
file(GLOB SOUND_RECIPES CONFIGURE_DEPENDS ${SOUND_SOURCE_DIR}/*.sox)

set(SOUND_OUTPUTS)
foreach(source IN LISTS SOUND_SCORES SOUND_RECIPES)
  get_filename_component(stem ${source} NAME_WE)
  get_filename_component(extension ${source} LAST_EXT)
  set(output ${SOUND_OUTPUT_DIR}/${stem}.ogg)
  if(extension STREQUAL ".abc")
    if(stem MATCHES "^bgm_")
      set(kind music)
    else()
      set(kind effect)
    endif()
    set(command sh ${SOUND_TOOLS}/render_abc.sh ${kind} ${source} ${output} ${SALTWAKE_SOUNDFONT})
    set(script ${SOUND_TOOLS}/render_abc.sh)
  else()
    set(command sh ${SOUND_TOOLS}/render_sox.sh ${source} ${output})
    set(script ${SOUND_TOOLS}/render_sox.sh)
  endif()
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${command}
    DEPENDS ${source} ${script} ${SOUND_TOOLS}/level.sh
    COMMENT "Rendering sound ${stem}"
    VERBATIM)
  list(APPEND SOUND_OUTPUTS ${output})
endforeach()

add_custom_target(sounds DEPENDS ${SOUND_OUTPUTS})
add_dependencies(content sounds)

if(SALTWAKE_TESTS)
  enable_testing()
  add_test(NAME sounds COMMAND sh ${CMAKE_SOURCE_DIR}/tests/sound/check_sounds.sh ${SOUND_OUTPUT_DIR})
endif()
