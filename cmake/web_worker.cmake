# Writes the page's service worker, its version a hash of every other file of the page.
#   cmake -DPAGE=DIR -DTEMPLATE=service_worker.js.in -P web_worker.cmake
set(files index.html velmoraati.js velmoraati.wasm manifest.webmanifest icon-192.png icon-512.png favicon.ico)
set(hashes "")
set(FILES "'./'")
foreach(f IN LISTS files)
  file(SHA256 ${PAGE}/${f} h)
  string(APPEND hashes "${h}")
  string(APPEND FILES ", '${f}'")
endforeach()
string(SHA256 VERSION "${hashes}")
string(SUBSTRING "${VERSION}" 0 16 VERSION)
configure_file(${TEMPLATE} ${PAGE}/service_worker.js @ONLY)
