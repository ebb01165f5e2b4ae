// Runs inside lestvomat.js: the game's sounds, played by the browser (Web
// Audio), which decodes and mixes them away from the game's thread. The
// game names them (sound_web.cpp); the files come from the site's sounds/
// folder once the start button is clicked, two at a time, the one the game
// asks for ahead of the rest. One sound plays at a time. A sound asked for
// before it is in starts when it comes, as far into it as it would be by
// then, so that it keeps time with the game; one that would have ended by
// then, or that cannot be fetched or decoded, stays silent. A sound plays
// for its own length (lestvomatSoundSeconds, sound_lengths.cmake), not its
// decoded buffer's, which may end in the last block's padding: a loop
// joins without a gap.

Module['lestvomatSound'] = (function () {
  var context = null;
  var files = {};  // name -> {bytes, buffer, failed, busy}
  var queue = [];  // names not fetched yet, in the order to fetch them
  var fetching = 0;
  var wanted = null;  // {name, loop, since}: what the game asked for last
  var playing = null;  // its source node, once it sounds
  var seconds = Module['lestvomatSoundSeconds'] || {};  // name -> its length

  function file(name) {
    if (!files[name]) {
      files[name] = {bytes: null, buffer: null, failed: false, busy: false};
      queue.push(name);
    }
    return files[name];
  }

  function failed(name, why) {
    files[name].failed = true;
    files[name].busy = false;
    console.warn('Zvoka ' + name + ' ni mogoče predvajati: ' + why);
  }

  function fetchMore() {
    while (fetching < 2 && queue.length > 0) {
      var name = queue.shift();
      var f = files[name];
      f.busy = true;
      fetching++;
      fetch('sounds/' + name).then(function (r) {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.arrayBuffer();
      }).then(function (bytes) {
        f.bytes = bytes;
        f.busy = false;
        if (wanted && wanted.name === name) decode(name);
      }, function (e) {
        failed(name, e);
      }).finally(function () {
        fetching--;
        fetchMore();
      });
    }
  }

  // Decoded on its first play and kept, as a mixer would: all of them
  // decoded at once would hold tens of megabytes from the start.
  function decode(name) {
    var f = files[name];
    if (f.busy || f.buffer || f.failed) return;
    f.busy = true;
    var bytes = f.bytes;
    f.bytes = null;  // decoding takes the bytes over
    var decoding;
    try {
      decoding = context.decodeAudioData(bytes);
    } catch (e) {
      failed(name, e);
      return;
    }
    decoding.then(function (buffer) {
      f.buffer = buffer;
      f.busy = false;
      if (wanted && wanted.name === name) start();
    }, function (e) {
      failed(name, e);
    });
  }

  function start() {
    var buffer = files[wanted.name].buffer;
    var length = Math.min(buffer.duration, seconds[wanted.name] || buffer.duration);
    var late = context.currentTime - wanted.since;
    if (late >= length) {
      if (!wanted.loop) return;
      late %= length;
    }
    playing = context.createBufferSource();
    playing.buffer = buffer;
    playing.connect(context.destination);
    if (wanted.loop) {
      playing.loop = true;
      playing.loopEnd = length;
      playing.start(0, late);
    } else {
      playing.start(0, late, length - late);
    }
  }

  function stop() {
    if (!playing) return;
    playing.stop();
    playing.disconnect();
    playing = null;
  }

  return {
    // From the start button's click: browsers let a page's audio start
    // only from a player's gesture.
    begin: function () {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (context || !Context) return;
      try {
        context = new Context();
      } catch (e) {
        console.warn('Zvok ni mogoč: ' + e);
      }
    },
    available: function () { return context !== null; },
    // The game's sounds, in the order to fetch them.
    fetch: function (name) {
      if (!context) return;
      file(name);
      fetchMore();
    },
    play: function (name, loop) {
      if (!context) return;
      stop();
      if (context.state !== 'running') context.resume().catch(function () {});
      wanted = {name: name, loop: loop, since: context.currentTime};
      var f = file(name);
      if (f.buffer) {
        start();
      } else if (f.bytes) {
        decode(name);
      } else if (!f.busy && !f.failed) {
        queue.splice(queue.indexOf(name), 1);
        queue.unshift(name);
        fetchMore();
      }
    },
    stop: function () {
      wanted = null;
      stop();
    },
  };
})();
