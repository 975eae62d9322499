// The page around the game: where its files live (the browser's lasting
// storage), sound that may only start with the player's first touch, the
// browser's back as the game's back key, and the full-screen button.
(function () {
  var params = new URLSearchParams(window.location.search);
  var saveFolder = '/save';
  var args = ['--data-dir', saveFolder];
  // A demo: the bot plays, as with ./play.sh --autopilot.
  if (params.has('autopilot')) args.push('--autopilot');
  var until = params.get('until');
  if (until !== null && /^[1-8]-[1-3]$/.test(until)) args.push('--until-passed', until);
  var seed = params.get('seed');
  if (seed !== null && /^[0-9]{1,9}$/.test(seed)) args.push('--seed', seed);
  Module.arguments = args;
  Module.canvas = document.getElementById('canvas');
  var status = document.getElementById('status');
  Module.setStatus = function (text) { if (status) status.textContent = text || ''; };
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };
  Module.onAbort = function (what) { Module.setStatus('The game stopped: ' + what); };

  // The data folder lives in IndexedDB. It is read before the game starts,
  // and every file the game writes is copied back at once (the game asks, see
  // WebPage), and again when the page is hidden or left.
  var storing = false, storeAgain = false, restarting = false;
  Module.savesStored = 0;
  Module.persistSaves = function () {
    if (storing) { storeAgain = true; return; }
    storing = true;
    FS.syncfs(false, function (error) {
      storing = false;
      if (error) console.error('cannot keep the saves in the browser storage: ' + error);
      else Module.savesStored++;
      if (storeAgain) { storeAgain = false; Module.persistSaves(); }
      else if (restarting) window.location.replace(window.location.pathname);
    });
  };
  // The game asked to leave (the bot has played its part, say): a page cannot
  // close itself, so once everything is stored it starts again at the menu
  // (without the demo's options).
  Module.restartGame = function () {
    restarting = true;
    setTimeout(Module.persistSaves, 0);
  };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(saveFolder);
    FS.mount(IDBFS, {}, saveFolder);
    addRunDependency('saves');
    FS.syncfs(true, function (error) {
      if (error) console.error('cannot read the saves from the browser storage: ' + error);
      removeRunDependency('saves');
    });
  });
  Module.onRuntimeInitialized = function () { Module.setStatus(''); };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.persistSaves();
  });
  window.addEventListener('pagehide', function () { Module.persistSaves(); });

  // Browsers keep sound off until the player touches, clicks or types; each
  // such moment wakes the mixer's audio context if it still sleeps.
  function wakeSound() {
    var sdl = Module.SDL2;
    var context = sdl && sdl.audioContext;
    if (context && context.state !== 'running') context.resume();
  }
  ['touchstart', 'touchend', 'pointerdown', 'pointerup', 'mousedown', 'click', 'keydown'].forEach(function (type) {
    document.addEventListener(type, wakeSound, { capture: true, passive: true });
  });

  // The browser's (or the phone's) back: one step of history is kept in
  // hand, so going back stays on the page and reaches the game as its back key.
  window.addEventListener('load', function () {
    history.pushState({ game: true }, '');
    window.addEventListener('popstate', function () {
      history.pushState({ game: true }, '');
      if (Module._tw_web_back) Module._tw_web_back();
    });
  });

  var full = document.getElementById('fullscreen');
  var root = document.documentElement;
  var enter = root.requestFullscreen || root.webkitRequestFullscreen;
  function fullscreenShown() { return document.fullscreenElement || document.webkitFullscreenElement; }
  if (full && enter) {
    full.hidden = false;
    full.addEventListener('click', function (event) {
      event.stopPropagation();
      var asked = enter.call(root);
      // The game is laid out for a phone held sideways; where the browser
      // lets a full-screen page keep that orientation, it does.
      var sideways = function () {
        var orientation = screen.orientation;
        if (orientation && orientation.lock) orientation.lock('landscape').catch(function () {});
      };
      if (asked && asked.then) asked.then(sideways, function () {});
      Module.canvas.focus();
    });
    var update = function () { full.hidden = !!fullscreenShown(); };
    document.addEventListener('fullscreenchange', update);
    document.addEventListener('webkitfullscreenchange', update);
  }
})();
