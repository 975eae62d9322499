// The page around the game (its loading bar and service worker start in
// shell.html): where its files live (the browser's lasting storage), sound
// that may only start with the player's first touch
// and stops while the page is hidden, the browser's back as the game's back
// key, the full-screen button, and what a phone game does in battle: no
// upright play, the screen kept awake.
(function () {
  var params = new URLSearchParams(window.location.search);
  var saveFolder = '/save';
  var args = ['--data-dir', saveFolder];
  // A demo: the bot plays, as with ./play.sh --autopilot.
  var demo = params.has('autopilot');
  if (demo) args.push('--autopilot');
  var until = params.get('until');
  if (until !== null && /^[1-8]-[1-3]$/.test(until)) args.push('--until-passed', until);
  // The game's info lines on the console too (the first frame's time, say), as --verbose.
  if (params.has('verbose')) args.push('--verbose');
  var seed = params.get('seed');
  if (seed !== null && /^[0-9]{1,9}$/.test(seed)) args.push('--seed', seed);
  Module.arguments = args;
  Module.canvas = document.getElementById('canvas');
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };

  // The canvas draws at most two pixels a CSS pixel: a phone at three shows
  // no sharper picture for the 2.25 times the pixels, which cost frames.
  var kLargestPixelRatio = 2;
  var ratio = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio');
  if (ratio && ratio.get && ratio.configurable) {
    Object.defineProperty(window, 'devicePixelRatio', {
      configurable: true, enumerable: true,
      get: function () { return Math.min(ratio.get.call(window), kLargestPixelRatio); }
    });
  }

  // The loading bar (the page's, see shell.html) counts this script, the data
  // package and the game's code as they arrive, unpacked.
  pageLoading.arrived('index.js', Infinity);
  Module.setStatus = function (text) {
    if (Module.dataFileDownloads) {
      for (var url in Module.dataFileDownloads) {
        if (/index\.data$/.test(url)) pageLoading.arrived('index.data', Module.dataFileDownloads[url].loaded);
      }
    }
    if (text && !/^Downloading data/.test(text)) pageLoading.say(text);
  };
  Module.onAbort = function (what) { pageLoading.say('The game stopped: ' + what); };
  Module.onRuntimeInitialized = function () { pageLoading.done(); };
  // The game's code, counted as it streams in and compiled as it comes.
  Module.instantiateWasm = function (imports, receive) {
    var name = 'index.wasm';
    fetch(name, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      var reader = response.body.getReader(), streamed = 0;
      var counted = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (part) {
            if (part.done) { controller.close(); return; }
            streamed += part.value.length;
            pageLoading.arrived(name, streamed);
            controller.enqueue(part.value);
          });
        }
      });
      var code = new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
      if (WebAssembly.instantiateStreaming) return WebAssembly.instantiateStreaming(code, imports);
      return code.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    }).then(function (made) {
      receive(made.instance, made.module);
    }, function (error) {
      Module.onAbort('its code could not be loaded (' + error + ')');
    });
    return {};
  };

  // A line at the top of the page for what the player must know.
  var notice = document.getElementById('notice');
  function tell(text) {
    notice.textContent = text || '';
    notice.hidden = !text;
  }

  // The data folder lives in IndexedDB. It is read before the game starts,
  // and every file the game writes is copied back at once (the game asks, see
  // WebPage). A copy that fails is told on screen and tried again, sooner if
  // the game writes again. A page being hidden or left starts no copy unless
  // one is owed: a copy started then may be frozen with the page (the
  // back-forward cache, a frozen tab) and would hold up the next visit's read.
  var storing = false, owed = false, failures = 0, retry = null, stored = [];
  Module.savesStored = 0;
  Module.persistSaves = function () {
    owed = true;
    if (!storing) store();
  };
  // A copy the storage never answers (the copier can stop on an exception
  // inside the browser's storage calls, the database deleted under it) counts
  // as failed after this long; its late answer, if any, is not heard.
  var kLongestCopy = 5000;
  function store() {
    clearTimeout(retry);
    retry = null;
    storing = true;
    owed = false;
    var answered = false;
    var done = function (error) {
      if (answered) return;
      answered = true;
      clearTimeout(watchdog);
      copied(error);
    };
    var watchdog = setTimeout(function () { done(new Error('the storage did not answer')); }, kLongestCopy);
    try {
      FS.syncfs(false, done);
    } catch (error) {
      done(error);
    }
  }
  function copied(error) {
    storing = false;
    if (error) {
      owed = true;
      failures++;
      // A connection the browser closed (its storage cleared under the page) is opened afresh.
      forgetDatabase();
      console.error('cannot keep the saves in the browser storage: ' + describe(error));
      tell('Your progress could not be saved in this browser (' + describe(error) + '). Trying again…');
      retry = setTimeout(store, Math.min(30000, 1000 * Math.pow(2, failures)));
      return;
    }
    if (failures) tell('');
    failures = 0;
    Module.savesStored++;
    if (owed) { store(); return; }
    var waiting = stored;
    stored = [];
    waiting.forEach(function (then) { then(); });
  }
  function describe(error) {
    return (error && (error.message || error.name)) || String(error);
  }
  // Runs `then` once everything written so far is in the browser's storage.
  function whenStored(then) {
    if (!storing && !owed) then();
    else {
      stored.push(then);
      if (!storing && !retry) store();
    }
  }
  function forgetDatabase() {
    for (var name in IDBFS.dbs) {
      try { IDBFS.dbs[name].close(); } catch (e) { /* closed already */ }
    }
    IDBFS.dbs = {};
  }
  function leaving() {
    if (owed && !storing) store();
    // Nothing under way: a page kept for later holds no connection either.
    if (!storing) forgetDatabase();
  }
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(saveFolder);
    FS.mount(IDBFS, {}, saveFolder);
    addRunDependency('saves');
    FS.syncfs(true, function (error) {
      if (error) {
        console.error('cannot read the saves from the browser storage: ' + describe(error));
        tell('Your saved progress could not be read from this browser (' + describe(error) + ').');
      }
      removeRunDependency('saves');
    });
    // Asked to keep the saves through the browser's clean-ups (it may say no).
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persisted().then(function (kept) { return kept || navigator.storage.persist(); })
        .catch(function () {});
    }
  });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') leaving();
  });
  window.addEventListener('pagehide', leaving);
  document.addEventListener('freeze', leaving);

  // Browsers keep sound off until the player touches, clicks or types; each
  // such moment wakes the mixer's audio context if it still sleeps. A hidden
  // page is silent: its context is put to sleep and woken when it shows again.
  function audioContext() {
    var sdl = Module.SDL2;
    return sdl && sdl.audioContext;
  }
  function wakeSound() {
    var context = audioContext();
    if (context && context.state !== 'running' && document.visibilityState === 'visible') context.resume();
  }
  ['touchstart', 'touchend', 'pointerdown', 'pointerup', 'mousedown', 'click', 'keydown'].forEach(function (type) {
    document.addEventListener(type, wakeSound, { capture: true, passive: true });
  });
  var heardBefore = false;
  function followVisibility() {
    var context = audioContext();
    if (!context) return;
    if (document.visibilityState === 'hidden') {
      heardBefore = heardBefore || context.state === 'running';
      if (context.state === 'running') context.suspend();
    } else if (heardBefore) {
      heardBefore = false;
      context.resume();
    }
  }
  document.addEventListener('visibilitychange', followVisibility);
  window.addEventListener('pagehide', followVisibility);
  window.addEventListener('pageshow', followVisibility);

  // The browser's (or the phone's) back: one step of history is kept in
  // hand, so going back stays on the page and reaches the game as its back key.
  var leavingPage = false;
  function keepAStep() {
    history.pushState({ game: true }, '');
    window.addEventListener('popstate', function () {
      if (leavingPage) return;
      history.pushState({ game: true }, '');
      if (Module.calledRun) Module._tw_web_back();
    });
  }
  // A step pushed before the page has loaded would not count as the player's.
  if (document.readyState === 'complete') keepAStep();
  else window.addEventListener('load', keepAStep);
  // The game asked to leave, once everything is stored. The player leaves the
  // page: back past the step kept in hand, to where they came from; with
  // nowhere to go back to, the page closes or, where it may not, starts again
  // at the menu. A demo whose bot has played its part starts again at the menu.
  function startAgain() { window.location.replace(window.location.pathname); }
  Module.leaveGame = function () {
    // After the game's other ways out have written what they keep.
    setTimeout(whenStored, 0, function () {
      if (demo) { startAgain(); return; }
      leavingPage = true;
      if (history.length > 2) history.go(-2);
      else window.close();
      setTimeout(function () { if (document.visibilityState === 'visible') startAgain(); }, 1500);
    });
  };
  window.addEventListener('pageshow', function (event) {
    // Back from the back-forward cache after the game was left: a fresh start.
    if (event.persisted && leavingPage) startAgain();
    else if (event.persisted && owed) store();
  });

  // Full screen, held sideways where the browser lets a page lock that.
  var full = document.getElementById('fullscreen');
  var root = document.documentElement;
  var enter = root.requestFullscreen || root.webkitRequestFullscreen;
  function fullscreenShown() { return document.fullscreenElement || document.webkitFullscreenElement; }
  function sideways() {
    var orientation = screen.orientation;
    if (orientation && orientation.lock) orientation.lock('landscape').catch(function () {});
  }
  if (full && enter) {
    full.hidden = false;
    full.addEventListener('click', function (event) {
      event.stopPropagation();
      var asked = enter.call(root);
      if (asked && asked.then) asked.then(sideways, function () {});
      Module.canvas.focus();
    });
    var update = function () {
      full.hidden = !!fullscreenShown();
      if (fullscreenShown()) sideways();
    };
    document.addEventListener('fullscreenchange', update);
    document.addEventListener('webkitfullscreenchange', update);
  }

  // In battle: a phone held upright pauses the battle behind a screen that
  // asks to turn it (the menus play either way), and the screen stays awake
  // while a battle runs. The game tells whether a battle runs (1) or waits
  // paused (2); 0 outside battle.
  var turn = document.getElementById('turn');
  var wakeLock = null, wantAwake = false;
  function keepAwake(on) {
    wantAwake = on;
    if (on && !wakeLock && navigator.wakeLock && document.visibilityState === 'visible') {
      wakeLock = 'asking';
      navigator.wakeLock.request('screen').then(function (lock) {
        wakeLock = lock;
        lock.addEventListener('release', function () { if (wakeLock === lock) wakeLock = null; });
        if (!wantAwake) keepAwake(false);
      }, function () { wakeLock = null; });
    } else if (!on && wakeLock && wakeLock !== 'asking') {
      var lock = wakeLock;
      wakeLock = null;
      lock.release().catch(function () {});
    }
  }
  Module.screenKeptAwake = function () { return !!wakeLock && wakeLock !== 'asking'; };
  function followBattle() {
    var battle = Module.calledRun ? Module._tw_web_battle() : 0;
    var upright = window.innerHeight > window.innerWidth;
    var turnShown = battle !== 0 && upright;
    if (turnShown && battle === 1) Module._tw_web_pause();
    if (turn.hidden === turnShown) turn.hidden = !turnShown;
    keepAwake(battle === 1 && !turnShown);
  }
  setInterval(followBattle, 250);
  window.addEventListener('resize', followBattle);
  document.addEventListener('visibilitychange', followBattle);

  // The safe area: where no notch or rounded corner covers the screen, in the
  // canvas's pixels, handed to the game's layout whenever it may have changed.
  var insets = document.getElementById('insets');
  var shownInsets = '';
  function followInsets() {
    if (!Module.calledRun) return;
    var style = getComputedStyle(insets);
    var scale = Module.canvas.clientWidth > 0 ? Module.canvas.width / Module.canvas.clientWidth : 1;
    var sides = ['Left', 'Top', 'Right', 'Bottom'].map(function (side) {
      return Math.round((parseFloat(style['padding' + side]) || 0) * scale);
    });
    var text = sides.join(',');
    if (text === shownInsets) return;
    shownInsets = text;
    Module._tw_web_safe_area(sides[0], sides[1], sides[2], sides[3]);
  }
  setInterval(followInsets, 500);
  window.addEventListener('resize', function () { setTimeout(followInsets, 50); });
})();
