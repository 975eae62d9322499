# Run after the page is linked (cmake -DPAGE=folder -DWORKER=template -P):
# writes the sizes of the game's files into index.html, for the loading bar,
# then the service worker with every file of the page and a hash of each.
set(html "${PAGE}/index.html")
file(READ "${html}" text)
set(sizes)
foreach(name index.js index.wasm index.data)
  file(SIZE "${PAGE}/${name}" size)
  list(APPEND sizes "${name}:${size}")
endforeach()
list(JOIN sizes "," sizes)
string(REPLACE "@TW_PAGE_BYTES@" "${sizes}" text "${text}")
file(WRITE "${html}" "${text}")

# The home-screen icons are left out: the browser fetches them itself when the
# game is installed, and a visit need not download them.
set(names index.html index.js index.wasm index.data manifest.webmanifest icon.svg icon-32.png)
set(entries)
foreach(name ${names})
  if(NOT EXISTS "${PAGE}/${name}")
    message(FATAL_ERROR "the page has no ${name}")
  endif()
  file(SHA256 "${PAGE}/${name}" hash)
  string(SUBSTRING "${hash}" 0 16 hash)
  list(APPEND entries "{ \"name\": \"${name}\", \"hash\": \"${hash}\" }")
endforeach()
list(JOIN entries ",\n  " entries)
file(READ "${WORKER}" worker)
string(REPLACE "[/* the page's files */]" "[\n  ${entries}\n]" worker "${worker}")
file(WRITE "${PAGE}/service-worker.js" "${worker}")
