// Built in only with -DLESTVOMAT_WEB_CHECK_ASYNCIFY=ON, with the functions'
// names kept: whenever the game sleeps, every function of the game on the
// stack must be one asyncify_only.json names. One that is not would be left
// half-run by the unwinding, so the page stops at once and names it.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var patterns = LESTVOMAT_ASYNCIFY_ONLY.map(function (p) {
    return new RegExp('^' + p.replace(/[.+?^${}()|[\]\\]/g, '\\$&').replace(/\*/g, '.*') + '$');
  });
  var seen = {};
  var sleep = Asyncify.handleSleep;
  Asyncify.handleSleep = function (startAsync) {
    if (Asyncify.state === Asyncify.State.Normal) {
      var limit = Error.stackTraceLimit;
      Error.stackTraceLimit = Infinity;
      var stack = new Error().stack.split('\n');
      Error.stackTraceLimit = limit;
      stack.forEach(function (line) {
        var at = line.indexOf('at '), wasm = line.lastIndexOf(' (', line.indexOf('wasm-function['));
        if (at < 0 || wasm < 0 || line.indexOf('wasm-function[') < 0) return;
        var name = line.slice(at + 3, wasm);
        if (seen[name]) return;
        seen[name] = true;
        if (!patterns.some(function (p) { return p.test(name); })) {
          abort('Asyncify: ' + name + ' is on the stack of a sleep but not in asyncify_only.json');
        }
      });
      Module['lestvomatSleepFrames'] = Object.keys(seen);
    }
    return sleep.call(Asyncify, startAsync);
  };
});
