# Bakes the game's sound library: one command per clip, so that Ninja bakes
# them side by side and again only when a clip's recipe or a shared script
# changes. The list of clips is assets/sounds/catalogue.txt, the same list
# the game's catalogue is checked against:
#   Sounds/Effects/<name>  from assets/sounds/<family>.sfx, where a numbered
#                          clip "bell_3" is variant 3 of the recipe bell.sfx
#   Sounds/Music/<n>       from assets/music/<n>.abc
# Outputs are ${GRINWICK_ASSET_DIR}/<path>.ogg.
get_filename_component(_snd_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(_snd_tools ${_snd_root}/tools/sounds)
set(_snd_catalogue ${_snd_root}/assets/sounds/catalogue.txt)
set(_snd_work ${CMAKE_BINARY_DIR}/sound-work)
set(_snd_effect_outputs "")
set(GRINWICK_SOUND_FONT /usr/share/sounds/sf2/FluidR3_GM.sf2)

foreach(tool sox oggenc abc2midi fluidsynth)
  find_program(GRINWICK_${tool}_EXECUTABLE ${tool})
  if(NOT GRINWICK_${tool}_EXECUTABLE)
    message(FATAL_ERROR "${tool} is needed to bake the sounds: run tools/setup/ensure-deps.sh")
  endif()
endforeach()
if(NOT EXISTS ${GRINWICK_SOUND_FONT})
  message(FATAL_ERROR "The sound font ${GRINWICK_SOUND_FONT} is missing: run tools/setup/ensure-deps.sh")
endif()

set(_snd_effect_tools
  ${_snd_tools}/bake-effect ${_snd_tools}/sfx-lib.sh ${_snd_tools}/voice.awk
  ${_snd_tools}/modal.awk ${_snd_tools}/noise.awk ${_snd_tools}/env.awk
  ${_snd_tools}/limiter.awk ${_snd_tools}/loudness ${_snd_tools}/loudness.awk)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_snd_catalogue})
file(STRINGS ${_snd_catalogue} _snd_entries)
foreach(entry IN LISTS _snd_entries)
  set(out ${GRINWICK_ASSET_DIR}/${entry}.ogg)
  if(entry MATCHES "^Sounds/Effects/(.+)$")
    set(clip ${CMAKE_MATCH_1})
    string(REGEX REPLACE "_[0-9]+$" "" family ${clip})
    set(recipe ${_snd_root}/assets/sounds/${family}.sfx)
    if(NOT EXISTS ${recipe})
      message(FATAL_ERROR "No recipe assets/sounds/${family}.sfx for the clip ${entry}")
    endif()
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${_snd_tools}/bake-effect ${recipe} ${clip} ${out} ${_snd_work}
      DEPENDS ${recipe} ${_snd_effect_tools}
      COMMENT "Baking sound effect ${clip}"
      VERBATIM)
    list(APPEND _snd_effect_outputs ${out})
  elseif(entry MATCHES "^Sounds/Music/(.+)$")
    set(score ${_snd_root}/assets/music/${CMAKE_MATCH_1}.abc)
    if(NOT EXISTS ${score})
      message(FATAL_ERROR "No score assets/music/${CMAKE_MATCH_1}.abc for the clip ${entry}")
    endif()
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E env GRINWICK_SOUNDFONT=${GRINWICK_SOUND_FONT}
              ${_snd_tools}/bake-music ${score} ${out} ${_snd_work}
      DEPENDS ${score} ${_snd_tools}/bake-music
      COMMENT "Baking music ${CMAKE_MATCH_1}"
      VERBATIM)
  elseif(NOT entry STREQUAL "")
    message(FATAL_ERROR "catalogue.txt: '${entry}' is neither Sounds/Effects/... nor Sounds/Music/...")
  endif()
  list(APPEND GRINWICK_ASSET_OUTPUTS ${out})
endforeach()

# The variants of one effect must be equally loud: once every effect is baked,
# a family whose loudness spreads over more than 1.5 dB stops the build.
set(_snd_families_checked ${_snd_work}/families.checked)
add_custom_command(
  OUTPUT ${_snd_families_checked}
  COMMAND ${_snd_tools}/family-spread ${GRINWICK_ASSET_DIR} ${_snd_catalogue}
  COMMAND ${CMAKE_COMMAND} -E touch ${_snd_families_checked}
  DEPENDS ${_snd_effect_outputs} ${_snd_catalogue} ${_snd_tools}/family-spread ${_snd_tools}/loudness
          ${_snd_tools}/loudness.awk
  COMMENT "Checking that the variants of each sound effect are equally loud"
  VERBATIM)
list(APPEND GRINWICK_ASSET_OUTPUTS ${_snd_families_checked})
