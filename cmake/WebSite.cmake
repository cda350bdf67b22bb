# The page: the program as grinwick.js and grinwick.wasm, the baked assets packed for emscripten's
# file system, and the page's own files (packaging/web), written to GRINWICK_WEB_SITE by
# tools/web/make-site, which also lists every file for the service worker.
set_target_properties(grinwick PROPERTIES SUFFIX ".js")
target_link_options(grinwick PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=128MB
  -sMAX_WEBGL_VERSION=2
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=_main,_grinwick_control
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS,IDBFS,addRunDependency,removeRunDependency
  # SDL's own JavaScript (sound that starts on the first touch, its callbacks) calls these; a file,
  # since their names begin with a dollar sign.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web-library-functions.json
  -lidbfs.js)
add_custom_target(web_site ALL
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/web/make-site --program $<TARGET_FILE_DIR:grinwick>
    --assets ${GRINWICK_PREBAKED_ASSETS} --page ${PROJECT_SOURCE_DIR}/packaging/web --out ${GRINWICK_WEB_SITE}
  DEPENDS grinwick ${PROJECT_SOURCE_DIR}/tools/web/make-site
  COMMENT "Writing the page into ${GRINWICK_WEB_SITE}"
  VERBATIM)
