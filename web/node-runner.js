// The node runner's side of the headless game: SDL asks a browser for the
// preferred locales (navigator.languages); on node they come from the
// environment, as SDL reads them on Linux (LANG, then LANGUAGE; no encoding,
// no modifier, not "C" or "POSIX").
if (typeof navigator === 'undefined') {
  var names = [process.env.LANG, process.env.LANGUAGE].filter(Boolean).join(':').split(':');
  globalThis.navigator = {
    languages: names.map(function (name) { return name.split('.')[0].split('@')[0]; })
      .filter(function (name) { return name && name !== 'C' && name !== 'POSIX'; }),
  };
}
