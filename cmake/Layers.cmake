# The layers of the code, bottom first. A file may include headers of its own
# folder and of the folders before it here, never of one after it, so the
# folders cannot include each other in a circle. The libraries below follow
# the same order; cmake/CheckLayers.cmake checks every include against it (as
# a build step and as the test layers.includes_point_down).
# The engine's SDL-free folders, built as one library (tw_platform).
set(TW_ENGINE_FOLDERS
  platform/core platform/time platform/scene platform/storage platform/input platform/audio
  platform/physics platform/render platform/ui platform/app platform/script)
set(TW_LAYERS
  ${TW_ENGINE_FOLDERS}
  platform/raster platform/sdl platform/web
  data shared layout bridges battle enemies player flow shops content autopilot app)
# The only folders whose files include SDL headers: those that draw with it or open devices.
set(TW_SDL_FOLDERS platform/raster platform/sdl platform/web)
