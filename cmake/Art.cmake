# Bakes every atlas folder under assets/art/ (one holding an atlas.json) into
# ${GRINWICK_ASSET_DIR}: Images/Atlas/<atlas>.png, Images/Atlas/<atlas>@2x.png
# and Atlases/<atlas>.json. One command per atlas, so Ninja bakes atlases in
# parallel and bakes again only an atlas whose SVGs, settings or baker changed.
# The globs are re-checked at build time: a new SVG or a new atlas folder is
# picked up without configuring by hand. Each atlas also depends on a list of
# its SVG names, rewritten only when the list changes, so that deleting an SVG
# bakes the atlas again too (no remaining input would be newer than the output).
set(GRINWICK_ART_DIR ${PROJECT_SOURCE_DIR}/assets/art)

# Each bake renders on one thread per CPU the build may use (its affinity, so
# `taskset` and a CI runner's cpuset are honoured). Ninja may run several
# bakes at once; GRINWICK_BAKE_JOBS caps the threads of each one, for a
# machine shared with other builds.
set(GRINWICK_BAKE_JOBS 0 CACHE STRING "Threads per atlas bake (0: one per usable CPU)")
set(grinwick_bake_jobs_args "")
if(GRINWICK_BAKE_JOBS GREATER 0)
  set(grinwick_bake_jobs_args --jobs ${GRINWICK_BAKE_JOBS})
endif()

file(GLOB grinwick_atlas_settings CONFIGURE_DEPENDS ${GRINWICK_ART_DIR}/*/atlas.json)
foreach(settings IN LISTS grinwick_atlas_settings)
  get_filename_component(folder ${settings} DIRECTORY)
  get_filename_component(atlas ${folder} NAME)
  file(GLOB svgs CONFIGURE_DEPENDS ${folder}/*.svg)
  # An atlas that takes pictures "from" other atlases bakes again when theirs change. The
  # settings are read here, so a change to them configures again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${settings})
  file(READ ${settings} settings_text)
  string(JSON from_count ERROR_VARIABLE no_from LENGTH "${settings_text}" from)
  if(NOT no_from AND from_count GREATER 0)
    math(EXPR last "${from_count} - 1")
    foreach(i RANGE ${last})
      string(JSON source MEMBER "${settings_text}" from ${i})
      file(GLOB source_svgs CONFIGURE_DEPENDS ${GRINWICK_ART_DIR}/${source}/*.svg)
      list(APPEND svgs ${source_svgs} ${GRINWICK_ART_DIR}/${source}/atlas.json)
    endforeach()
  endif()
  set(svg_list ${CMAKE_BINARY_DIR}/art/${atlas}.svgs)
  list(JOIN svgs "\n" svg_names)
  set(old_names "")
  if(EXISTS ${svg_list})
    file(READ ${svg_list} old_names)
  endif()
  if(NOT old_names STREQUAL "${svg_names}\n")
    file(WRITE ${svg_list} "${svg_names}\n")
  endif()
  set(outputs
    ${GRINWICK_ASSET_DIR}/Images/Atlas/${atlas}.png
    ${GRINWICK_ASSET_DIR}/Images/Atlas/${atlas}@2x.png
    ${GRINWICK_ASSET_DIR}/Atlases/${atlas}.json)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND $<TARGET_FILE:atlas_baker> ${grinwick_bake_jobs_args} ${folder} ${GRINWICK_ASSET_DIR}
    DEPENDS ${svgs} ${settings} ${svg_list} atlas_baker
    COMMENT "Baking atlas ${atlas}"
    VERBATIM)
  list(APPEND GRINWICK_ASSET_OUTPUTS ${outputs})
endforeach()
