// window.zumora: zumora-cli's commands for scripts, tests and the page itself. Each call runs
// the command on the in-memory file system and gives the output file's bytes, or rejects with
// what the command wrote to standard error (its message, as the program prints it).
(function () {
  var captured = null;  // lines written to standard error during a call
  Module['printErr'] = function (text) {
    if (captured) captured.push(text); else console.warn(text);
  };
  var printed = null;  // lines written to standard output during a call
  Module['print'] = function (text) {
    if (printed) printed.push(text); else console.log(text);
  };
  var readyResolve, readyReject;
  var ready = new Promise(function (resolve, reject) { readyResolve = resolve; readyReject = reject; });

  // The module sits in the page after the script, gzip in base64 (web/assemble_page.py): it
  // is read once the document is parsed, decompressed as a stream and compiled while the page
  // is already shown and usable.
  function moduleBytes() {
    var text = document.getElementById('zumora-wasm').textContent.trim();
    return fetch('data:application/octet-stream;base64,' + text).then(function (response) {
      var stream = response.body.pipeThrough(new DecompressionStream('gzip'));
      return new Response(stream, { headers: { 'Content-Type': 'application/wasm' } });
    });
  }
  function documentParsed() {
    if (document.readyState !== 'loading') return Promise.resolve();
    return new Promise(function (resolve) { document.addEventListener('DOMContentLoaded', resolve, { once: true }); });
  }
  Module['instantiateWasm'] = function (imports, receive) {
    documentParsed().then(moduleBytes).then(function (response) {
      return WebAssembly.instantiateStreaming(response, imports);
    }).then(function (result) {
      receive(result.instance, result.module);
    }, function (error) {
      console.error(error);
      readyReject(new Error('zumora-cli: ページのプログラムを読み込めませんでした（' + error.message + '）'));
    });
    return {};  // the exports come to `receive`
  };
  Module['onRuntimeInitialized'] = function () {
    FS.mkdir('/work');
    FS.mkdir('/out');
    FS.mkdir(TYPES);
    FS.chdir('/work');
    readyResolve();
  };

  // Texts reach the module through its heap, never its stack (ccall's strings go there, and
  // a text of a few megabytes overran it and left the module broken for every later call).
  // One text over this size is refused before it reaches the module; up to it, the module
  // answers with the dialog's own message (a box too long to send, a title cut).
  var MAX_TEXT_BYTES = 8 << 20;

  // The type files dropped on the page, kept until it is closed; every command reads them as
  // zumora-cli reads `--catalogue catalogue` run in /work.
  var TYPES = '/work/catalogue';

  // UTF-8, except that a lone surrogate keeps its own three bytes (ED A0 80 for U+D800): no
  // character has them, so the module calls the text what it is, not valid UTF-8, instead of
  // taking a character the text never had.
  function utf8Bytes(text) {
    var out = new Uint8Array(text.length * 3), n = 0;
    for (var i = 0; i < text.length; ++i) {
      var c = text.charCodeAt(i);
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.length) {
        var d = text.charCodeAt(i + 1);
        if (d >= 0xDC00 && d <= 0xDFFF) {
          c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
          ++i;
        }
      }
      if (c < 0x80) out[n++] = c;
      else if (c < 0x800) { out[n++] = 0xC0 | c >> 6; out[n++] = 0x80 | c & 63; }
      else if (c < 0x10000) { out[n++] = 0xE0 | c >> 12; out[n++] = 0x80 | c >> 6 & 63; out[n++] = 0x80 | c & 63; }
      else { out[n++] = 0xF0 | c >> 18; out[n++] = 0x80 | c >> 12 & 63; out[n++] = 0x80 | c >> 6 & 63; out[n++] = 0x80 | c & 63; }
    }
    return out.subarray(0, n);
  }

  function refusal(message, status) {
    var error = new Error(message);
    error.status = status;
    error.stderr = message + '\n';
    return error;
  }

  // Calls `fn` with each text as a C string in the module's heap; freed afterwards. A text
  // too long, or holding a NUL (which would end it there, silently), is refused.
  function withTexts(texts, fn) {
    var encoded = texts.map(function (t) { return utf8Bytes(String(t)); });
    encoded.forEach(function (bytes) {
      if (bytes.length > MAX_TEXT_BYTES)
        throw refusal('zumora-cli: 文字列が ' + bytes.length + ' バイトあり、1 回の依頼で送れる ' + MAX_TEXT_BYTES +
                      ' バイトを超えています', 2);
      if (bytes.indexOf(0) >= 0) throw refusal('zumora-cli: 文字列に NUL 文字 (U+0000) があります。NUL はどの語にも使えません', 2);
    });
    var pointers = [];
    try {
      encoded.forEach(function (bytes) {
        var p = Module['_malloc'](bytes.length + 1);
        if (!p) throw refusal('zumora-cli: メモリが足りません', 1);
        pointers.push(p);
        HEAPU8.set(bytes, p);
        HEAPU8[p + bytes.length] = 0;
      });
      return fn.apply(null, pointers);
    } finally {
      pointers.forEach(function (p) { Module['_free'](p); });
    }
  }

  // A list's or batch's name as a file of the in-memory file system: one name in /work, never
  // "." or "..", of a length the file system takes.
  function fileName(name, fallback) {
    name = String(name || '').replace(/[\/\u0000]/g, '_');
    if (name === '' || name === '.' || name === '..' || name === 'catalogue') return fallback;
    while (utf8Bytes(name).length > 200) name = name.slice(0, -1);
    return name;
  }

  // A word for a batch line: quoted where it must be.
  function quote(word) {
    word = String(word);
    if (word !== '' && !/[\s"\\#]/.test(word)) return word;
    return '"' + word.replace(/["\\]/g, '\\$&') + '"';
  }
  function line_of(words) { return Array.isArray(words) ? words.map(quote).join(' ') : String(words || ''); }

  // Runs one command; resolves to the output's bytes.
  function command(format, run) {
    return ready.then(function () {
      format = String(format);
      if (!/^[A-Za-z0-9]+$/.test(format)) throw new Error('zumora-cli: 出力の拡張子は .scr・.dxf・.svg・.pdf・.json・.ifc のどれかにしてください');
      // Outside /work, so that no list or batch given a name like it can be taken for it.
      var output = '/out/output.' + format;
      if (FS.analyzePath(output).exists) FS.unlink(output);
      captured = [];
      var status;
      try {
        status = run(output);
      } catch (e) {
        if (e.status !== undefined) api.messages = e.stderr;  // refused before the module ran
        throw e;
      } finally { var lines = captured; captured = null; }
      var stderr = lines.length ? lines.join('\n') + '\n' : '';
      api.messages = stderr;
      if (status !== 0) {
        var error = new Error(stderr.replace(/\n$/, ''));
        error.status = status;
        error.stderr = stderr;
        throw error;
      }
      var bytes = FS.readFile(output);
      FS.unlink(output);
      return bytes;
    });
  }

  var api = {
    ready: ready,
    messages: '',  // what the last call wrote to standard error (warnings, a schedule's bad rows)
    dialogs: function () {
      return UTF8ToString(Module['_zumora_web_dialogs']()).split('\n').filter(Boolean);
    },
    // MAIN's menu and every dialog's form table, for the page.
    forms: function () { return JSON.parse(UTF8ToString(Module['_zumora_web_forms']())); },
    quote: quote,
    // A converter button: {dialog, button, boxes: {name: text}, options: {group: index}} ->
    // {writes: [[box, text]...], error}.
    convert: function (request) {
      return withTexts([JSON.stringify(request)], function (text) {
        return JSON.parse(UTF8ToString(Module['_zumora_web_convert'](text)));
      });
    },
    // What `zumora-cli catalogue --json` prints (a text, UTF-8 JSON): the shipped types and
    // the files dropped on the page. Call it once `ready` has resolved.
    catalogue: function () {
      printed = [];
      try { Module['_zumora_web_catalogue'](); } finally { var lines = printed; printed = null; }
      return lines.length ? lines.join('\n') + '\n' : '';
    },
    // A catalogue type's view as a dialog's form, or {error}.
    catalogueForm: function (id, view) {
      return withTexts([id, view], function (a, b) {
        return JSON.parse(UTF8ToString(Module['_zumora_web_catalogue_form'](a, b)));
      });
    },
    // A type file (TOML) kept for this page: later commands read it. Resolves to its name in
    // the messages ("catalogue/NAME.toml") and why it was left out ('' when it reads).
    addType: function (name, bytes) {
      return ready.then(function () {
        name = fileName(name, 'type.toml');
        if (!/\.toml$/.test(name)) throw new Error(name + ': 種類のファイルは .toml ファイルにしてください');
        FS.writeFile(TYPES + '/' + name, typeof bytes === 'string' ? utf8Bytes(bytes) : new Uint8Array(bytes));
        var shown = 'catalogue/' + name;
        var listing = JSON.parse(api.catalogue());
        var why = listing.left_out.filter(function (l) { return l.error.indexOf(shown + ':') === 0; });
        return { file: shown, error: why.length ? why[0].error : '' };
      });
    },
    // line: `zumora-cli draw`'s words ("frmW1_10 W=2400 --at 1000,2000 --flow lt2000")
    draw: function (line, format) {
      return command(format, function (output) {
        return withTexts([line_of(line), output], Module['_zumora_web_draw']);
      });
    },
    // bytes: the list (CSV or JSON, UTF-8 or Shift-JIS); args: schedule's options;
    // name: the list's name in the messages.
    schedule: function (bytes, args, format, name) {
      return command(format, function (output) {
        var list = fileName(name, 'list');
        FS.writeFile('/work/' + list, typeof bytes === 'string' ? utf8Bytes(bytes) : new Uint8Array(bytes));
        try {
          return withTexts([list, line_of(args), output], Module['_zumora_web_schedule']);
        } finally { FS.unlink('/work/' + list); }
      });
    },
    // text: a batch file's lines (or its JSON); args: batch's options (--flow, --background, --scale).
    batch: function (text, args, format) {
      return command(format, function (output) {
        FS.writeFile('/work/batch', typeof text === 'string' ? utf8Bytes(text) : new Uint8Array(text));
        try {
          return withTexts(['batch', line_of(args), output], Module['_zumora_web_batch']);
        } finally { FS.unlink('/work/batch'); }
      });
    },
  };
  window.zumora = api;
})();
