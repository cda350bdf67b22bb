# Bakes the sources under assets/ into ${GRINWICK_ASSET_DIR}, the folder the
# game reads its resources from. Each bake module appends the files it
# produces to GRINWICK_ASSET_OUTPUTS; the `assets` target depends on all of
# them, so only what changed is baked again.
set(GRINWICK_ASSET_OUTPUTS "")
if(NOT GRINWICK_PREBAKED_ASSETS)
  include(cmake/Fonts.cmake)
  include(cmake/Icons.cmake)
  include(cmake/Art.cmake OPTIONAL)
  include(cmake/Rigs.cmake OPTIONAL)
  include(cmake/Sounds.cmake OPTIONAL)
  include(cmake/Localization.cmake OPTIONAL)
endif()
add_custom_target(assets ALL DEPENDS ${GRINWICK_ASSET_OUTPUTS})
