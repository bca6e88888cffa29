// The page: MAIN's menu and each dialog drawn from its form table (positions in twips, 15 a
// pixel), a preview redrawn as the boxes change, and downloads of the same bytes draw() gives.
// Nothing here knows a particular dialog: every one comes from window.zumora.forms().
(function () {
  var page = { forms: {}, dialog: null, source: null, sourceName: '', view: null, seq: 0, redraws: 0, lastDownload: null };
  window.zumoraPage = page;
  var $ = function (id) { return document.getElementById(id); };
  var SVG = 'http://www.w3.org/2000/svg';

  function css(colour) { return '#' + ('000000' + colour.toString(16)).slice(-6); }
  function px(twips) { return twips / 15 + 'px'; }
  function place(el, r) {
    el.style.left = px(r[0]); el.style.top = px(r[1]); el.style.width = px(r[2]); el.style.height = px(r[3]);
  }
  function font(el, f) {
    el.style.fontFamily = '"' + f.face + '", "MS PGothic", "IPAPGothic", sans-serif';
    el.style.fontSize = (f.points * 96 / 72).toFixed(2) + 'px';
    el.style.fontWeight = f.bold ? 'bold' : 'normal';
    el.style.fontStyle = f.italic ? 'italic' : 'normal';
  }
  // The program's captions as the page shows them: no Windows accelerator mark ("(&E)" is
  // "(E)"), half-width katakana as full-width, and the menu window's English in Japanese.
  function shown(caption) {
    return caption.replace(/&(.)/g, '$1')
      .replace(/[\uFF61-\uFF9F]+/g, function (kana) { return kana.normalize('NFKC'); })
      .replace(/^Exit\b/, '終了').replace(/\s*<Main MENU>$/, ' メインメニュー');
  }
  function make(tag, cls, text) {
    var el = document.createElement(tag);
    if (cls) el.className = cls;
    if (text !== undefined) el.textContent = text;
    return el;
  }

  // ---- MAIN's menu -------------------------------------------------------------------------
  function closeMenus() {
    document.querySelectorAll('.menu.open').forEach(function (m) { m.classList.remove('open'); });
  }
  function popup(items) {
    var box = make('div', 'popup');
    items.forEach(function (item) {
      if (item.separator) { box.appendChild(make('div', 'separator')); return; }
      if (item.items) {
        var sub = make('div', 'menu item sub', shown(item.caption));
        sub.appendChild(popup(item.items));
        sub.addEventListener('mouseenter', function () {
          sub.parentNode.querySelectorAll(':scope > .menu.open').forEach(function (m) { m.classList.remove('open'); });
          sub.classList.add('open');
        });
        box.appendChild(sub);
        return;
      }
      var entry = make('div', 'item', shown(item.caption));
      if (item.dialog && page.forms[item.dialog]) {
        entry.dataset.dialog = item.dialog;
        entry.addEventListener('click', function (e) { e.stopPropagation(); closeMenus(); openDialog(item.dialog); });
      } else {
        entry.classList.add('disabled');
        entry.title = 'Windows 版のみ';
      }
      box.appendChild(entry);
    });
    return box;
  }
  function buildMenu(bar, items) {
    items.forEach(function (item) {
      var menu = make('div', 'menu');
      var caption = make('div', 'caption', shown(item.caption));
      menu.appendChild(caption);
      if (item.items) menu.appendChild(popup(item.items));
      caption.addEventListener('click', function (e) {
        e.stopPropagation();
        var open = menu.classList.contains('open');
        closeMenus();
        if (!open && item.items) menu.classList.add('open');
      });
      bar.appendChild(menu);
    });
    document.addEventListener('click', closeMenus);
  }

  // ---- a dialog from its form table ----------------------------------------------------------
  function picture(f) {
    var svg = document.createElementNS(SVG, 'svg');
    svg.setAttribute('viewBox', '0 0 ' + f.width + ' ' + f.height);
    svg.style.left = '0'; svg.style.top = '0'; svg.style.width = px(f.width); svg.style.height = px(f.height);
    svg.style.pointerEvents = 'none';
    function add(tag, attrs) {
      var el = document.createElementNS(SVG, tag);
      Object.keys(attrs).forEach(function (k) { el.setAttribute(k, attrs[k]); });
      svg.appendChild(el);
    }
    f.whiteFrames.forEach(function (r) {
      add('rect', { x: r[0], y: r[1], width: r[2], height: r[3], fill: 'none', stroke: '#ffffff', 'stroke-width': 15 });
    });
    f.lines.forEach(function (l) {
      add('line', { x1: l.x1, y1: l.y1, x2: l.x2, y2: l.y2, stroke: css(l.colour), 'stroke-width': 15 * l.width,
                    'stroke-dasharray': l.dotted ? '15 30' : 'none' });
    });
    f.shapes.forEach(function (s) {
      var r = s.rect, fill = s.filled ? css(s.fill) : 'none';
      if (s.kind === 'circle') {
        add('ellipse', { cx: r[0] + r[2] / 2, cy: r[1] + r[3] / 2, rx: r[2] / 2, ry: r[3] / 2, fill: fill, stroke: css(s.border), 'stroke-width': 15 });
      } else {
        add('rect', { x: r[0], y: r[1], width: r[2], height: r[3], fill: fill, stroke: css(s.border), 'stroke-width': 15 });
      }
    });
    return svg;
  }

  function drawButtons(f, role) { return f.buttons.filter(function (b) { return b.role === role; }); }

  // A dialog in a window of its own, or (a catalogue type's form) inside the element `into`.
  function openDialog(name, form, into) {
    var f = form || page.forms[name];
    var win = into;
    if (into) {
      into.innerHTML = '';
    } else {
      var old = $('dialog-window');
      if (old) old.remove();
      win = make('div', 'window');
      win.id = 'dialog-window';
      win.dataset.dialog = name;
      var title = make('div', 'titlebar');
      title.appendChild(make('span', '', shown(f.caption)));
      var close = make('button', '', '×');
      close.title = '閉じる';
      close.addEventListener('click', closeDialog);
      title.appendChild(close);
      win.appendChild(title);
    }
    var client = make('div', 'client');
    client.style.width = px(f.width); client.style.height = px(f.height); client.style.background = css(f.back);
    client.appendChild(picture(f));
    var state = { form: f, inputs: {}, groups: {}, button: null, catalogue: form ? { id: f.id, view: f.view } : null };

    f.labels.forEach(function (l) {
      if (l.hidden) return;
      var el = make('div', 'label', l.caption);
      place(el, l.rect); font(el, l.font);
      el.style.color = css(l.fore);
      el.style.background = l.transparent ? 'transparent' : css(l.back);
      el.style.textAlign = l.align;
      if (l.tooltip) el.title = l.tooltip;
      client.appendChild(el);
    });
    f.boxes.forEach(function (b) {
      if (b.hidden) return;  // state boxes: the option buttons write them
      var el = document.createElement('input');
      el.type = 'text'; el.name = b.name; el.value = b.initial;
      place(el, b.rect); font(el, f.boxFont);
      el.style.textAlign = b.align;
      if (b.tooltip) el.title = b.tooltip;
      el.addEventListener('input', redraw);
      state.inputs[b.name] = el;
      client.appendChild(el);
    });
    // Group boxes and option buttons take the form's background, their text light on a dark one.
    var b = f.back, dark = ((b >> 16 & 255) + (b >> 8 & 255) + (b & 255)) < 384;
    f.groups.forEach(function (g) {
      var set = make('div', 'frame');
      place(set, g.rect); font(set, f.boxFont);
      set.style.color = dark ? '#ffffff' : '#000000';
      var caption = make('span', 'frame-caption', g.caption);
      caption.style.background = css(f.back);
      set.appendChild(caption);
      if (g.tooltip) set.title = g.tooltip;
      state.groups[g.name] = g.selected;
      g.buttons.forEach(function (o, i) {
        var label = make('label');
        place(label, o.rect);
        var radio = document.createElement('input');
        radio.type = 'radio'; radio.name = name + '-' + g.name; radio.value = i; radio.checked = i === g.selected;
        radio.addEventListener('change', function () { state.groups[g.name] = i; redraw(); });
        label.appendChild(radio);
        label.appendChild(document.createTextNode(o.caption));
        if (o.tooltip) label.title = o.tooltip;
        set.appendChild(label);
      });
      client.appendChild(set);
    });
    var several = drawButtons(f, 'draw_98').length > 1;
    f.buttons.forEach(function (b) {
      var el = make('button', '', b.caption);
      place(el, b.rect);
      el.dataset.role = b.role;
      el.dataset.name = b.name;
      el.title = b.tooltip || '';
      if (b.role === 'draw_98' || b.role === 'draw_2000' || b.role === 'base_point_2000') {
        el.addEventListener('click', function () {
          $('release').value = b.role === 'draw_98' ? 'lt98' : 'lt2000';
          if (several && b.role !== 'base_point_2000') state.button = b.name;
          client.querySelectorAll('button.chosen').forEach(function (c) { c.classList.remove('chosen'); });
          el.classList.add('chosen');
          redraw();
        });
      } else if (b.role === 'convert') {
        el.addEventListener('click', function () { convert(state, b.name); });
      } else if (b.role === 'back' || b.role === 'quit' || b.role === 'close') {
        el.addEventListener('click', closeDialog);
      } else {
        el.disabled = true;
        el.title = (el.title ? el.title + ' ' : '') + '（Windows 版のみ）';
      }
      client.appendChild(el);
    });
    win.appendChild(client);
    if (f.wall && !into) win.appendChild(wallStrip(f.wall, state));
    if (!into) $('dialogs').appendChild(win);
    page.dialog = state;
    page.source = dialogSource;
    page.sourceName = name;
    page.view = null;
    placedOnWall(state);
    $('panel').hidden = false;
    $('preview-window').hidden = false;
    redraw();
  }

  // A plan dialog's "壁に合わせる": on, the element is placed by three points of the wall (P1
  // and P2 along the face where the opening starts, P3 on the other face) instead of the
  // base point and angle, as zumora-cli draw --wall places it.
  var WALL_POINTS = ['0,0', '1000,0', '0,180'];
  function wallStrip(wall, state) {
    var strip = make('div', 'wall-strip');
    var label = make('label', 'wall-switch');
    var check = document.createElement('input');
    check.type = 'checkbox'; check.id = 'wall-check';
    label.appendChild(check);
    label.appendChild(document.createTextNode(wall.caption));
    label.title = wall.tooltip;
    strip.appendChild(label);
    var points = wall.points.map(function (request, i) {
      var row = make('label', 'wall-point');
      row.appendChild(make('span', '', 'P' + (i + 1) + ' (x,y)'));
      var box = document.createElement('input');
      box.type = 'text'; box.id = 'wall-p' + (i + 1); box.value = WALL_POINTS[i];
      box.title = request;
      box.addEventListener('input', redraw);
      row.appendChild(box);
      strip.appendChild(row);
      return box;
    });
    state.wall = { check: check, points: points };
    check.addEventListener('change', function () { placedOnWall(state); redraw(); });
    return strip;
  }
  function placedOnWall(state) {
    var on = !!(state.wall && state.wall.check.checked);
    $('at').disabled = $('angle').disabled = on;
    if (!state.wall) return;
    state.wall.points.forEach(function (p) { p.disabled = !on; });
    state.form.wall.workedOut.forEach(function (name) { if (state.inputs[name]) state.inputs[name].disabled = on; });
  }

  // A download's name: the element as its menu (or its catalogue type) names it, with its size
  // ("1-100引違窓_W1800"), in characters every file system takes.
  function safeName(text) {
    return text.replace(/[\\\/:*?"<>|\u0000-\u001f]/g, '-').replace(/\s+/g, '').replace(/^\.+/, '');
  }
  function elementName(s) {
    var name = s.catalogue ? s.catalogue.name : page.menuCaptions[s.form.name] || s.form.name;
    var size = { W: '', H: '' };
    s.form.boxes.forEach(function (b) {
      if (b.hidden) return;
      var key = b.key || (b.label || '').normalize('NFKC').replace(/:.*$/, '');
      if (key in size && size[key] === '') size[key] = '_' + key + s.inputs[b.name].value.trim();
    });
    return safeName(name + size.W + size.H) || 'zumora';
  }
  page.fileName = function (format) {
    return (page.dialog ? elementName(page.dialog) : page.sourceName) + '.' + format;
  };

  // A calculator button: the dialog's own converter fills the boxes, or says why not.
  function convert(state, button) {
    if (!page.ready) return whenReady(function () { convert(state, button); });
    var boxes = {};
    Object.keys(state.inputs).forEach(function (n) { boxes[n] = state.inputs[n].value; });
    var answer = window.zumora.convert({ dialog: state.form.name, button: button, boxes: boxes, options: state.groups });
    (answer.writes || []).forEach(function (w) { if (state.inputs[w[0]]) state.inputs[w[0]].value = w[1]; });
    if (answer.error) {
      page.seq++;  // a redraw under way would hide the message
      message(answer.error, true);
    } else {
      redraw();
    }
  }

  // Runs `then` once the program is compiled, saying 準備中 meanwhile.
  function whenReady(then) {
    if (page.ready) return then();
    page.seq++;
    message('準備中…', false);
    window.zumora.ready.then(then);
  }

  function closeDialog() {
    var old = $('dialog-window');
    if (old) old.remove();
    page.dialog = null;
    page.source = null;
    $('panel').hidden = true;
    $('preview-window').hidden = true;
  }

  // ---- the request, the preview and the downloads ------------------------------------------
  // The dialog's boxes and options and the panel's choices as zumora-cli draw's words.
  function requestLine(format) {
    var s = page.dialog, q = window.zumora.quote;
    // A catalogue type's parameters and options go by their keys, as its file names them.
    var words = [s.catalogue ? s.catalogue.id : s.form.name];
    var onWall = !!(s.wall && s.wall.check.checked);
    s.form.boxes.forEach(function (b) {
      if (b.hidden || onWall && s.form.wall.workedOut.indexOf(b.name) >= 0) return;
      words.push((b.key || b.name) + '=' + s.inputs[b.name].value);
    });
    s.form.groups.forEach(function (g) {
      if (g.key) words.push(g.key + '=' + s.groups[g.name]); else words.push('--option', g.name + '=' + s.groups[g.name]);
    });
    if (s.catalogue) words.push('--view', s.catalogue.view);
    if (s.button) words.push('--button', s.button);
    if (onWall) {
      words.push('--wall');
      s.wall.points.forEach(function (p) { words.push(p.value.trim()); });
    } else {
      var at = $('at').value.trim(), angle = $('angle').value.trim();
      if (at !== '' && at !== '0,0') words.push('--at', at);
      if (angle !== '') words.push('--angle', angle);
    }
    words.push('--flow', $('release').value);
    if (format === 'svg') words.push('--background', $('background').value);
    return words.map(q).join(' ');
  }
  page.requestLine = requestLine;

  function message(text, refused) {
    $('message').textContent = text;
    $('message').className = refused ? 'refused' : '';
  }

  // What the preview and the downloads show: the open dialog's element, a schedule or a batch.
  function dialogSource(format) {
    return window.zumora.draw(requestLine(format), format);
  }

  function showMessages(text, refused) {
    // The pointer to --help (English or Japanese) means nothing on the page.
    message(text.replace(/^zumora-cli: /gm, '').replace(/\n(Try |`zumora-cli --help` ).*$/, ''), refused);
  }

  function redraw() {
    if (!page.source) return;
    if (page.dialog) $('line').textContent = 'zumora-cli draw ' + requestLine('svg') + ' -o x.svg';
    var seq = ++page.seq;
    if (!page.ready) message('準備中…', false);
    page.source('svg').then(function (bytes) {
      if (seq !== page.seq) return;
      showPicture(new TextDecoder().decode(bytes));
      showMessages(window.zumora.messages, false);
      page.redraws++;
    }, function (error) {
      if (seq !== page.seq) return;
      $('preview').innerHTML = '';
      showMessages(error.message, true);
      page.redraws++;
    });
  }
  page.redraw = redraw;

  function showPicture(svgText) {
    var box = $('preview');
    box.className = $('background').value;
    box.innerHTML = svgText;
    var svg = box.querySelector('svg');
    if (!svg) return;
    if (!svg.getAttribute('viewBox')) {
      var w = parseFloat(svg.getAttribute('width')), h = parseFloat(svg.getAttribute('height'));
      if (w && h) svg.setAttribute('viewBox', '0 0 ' + w + ' ' + h);
    }
    svg.removeAttribute('width'); svg.removeAttribute('height');
    if (page.view) svg.setAttribute('viewBox', page.view.join(' '));
  }

  // Wheel zooms around the pointer, dragging pans; the view stays while the boxes change.
  function currentView(svg) { return svg.getAttribute('viewBox').split(/[\s,]+/).map(Number); }
  function panZoom() {
    var box = $('preview'), drag = null;
    box.addEventListener('wheel', function (e) {
      var svg = box.querySelector('svg');
      if (!svg) return;
      e.preventDefault();
      var v = currentView(svg), rect = box.getBoundingClientRect();
      var k = e.deltaY < 0 ? 1 / 1.2 : 1.2;
      var fx = (e.clientX - rect.left) / rect.width, fy = (e.clientY - rect.top) / rect.height;
      var w = v[2] * k, h = v[3] * k;
      page.view = [v[0] + (v[2] - w) * fx, v[1] + (v[3] - h) * fy, w, h];
      svg.setAttribute('viewBox', page.view.join(' '));
    }, { passive: false });
    box.addEventListener('mousedown', function (e) {
      var svg = box.querySelector('svg');
      if (svg) drag = { x: e.clientX, y: e.clientY, v: currentView(svg) };
    });
    window.addEventListener('mousemove', function (e) {
      var svg = box.querySelector('svg');
      if (!drag || !svg) return;
      var rect = box.getBoundingClientRect();
      var scale = Math.max(drag.v[2] / rect.width, drag.v[3] / rect.height);
      page.view = [drag.v[0] - (e.clientX - drag.x) * scale, drag.v[1] - (e.clientY - drag.y) * scale, drag.v[2], drag.v[3]];
      svg.setAttribute('viewBox', page.view.join(' '));
    });
    window.addEventListener('mouseup', function () { drag = null; });
    box.addEventListener('dblclick', function () { page.view = null; redraw(); });
  }

  function download(format) {
    if (!page.source) return Promise.resolve();
    return page.source(format).then(function (bytes) {
      var name = page.fileName(format);
      page.lastDownload = { name: name, bytes: bytes };
      var url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
      var a = document.createElement('a');
      a.href = url; a.download = name;
      document.body.appendChild(a); a.click(); a.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
    }, function (error) { showMessages(error.message, true); });
  }

  // ---- the fitting schedule and the batch: windows of the page's own -----------------------
  function toolWindow(id, caption) {
    closeDialog();
    var win = make('div', 'window tool');
    win.id = 'dialog-window';
    win.dataset.tool = id;
    var title = make('div', 'titlebar');
    title.appendChild(make('span', '', caption));
    var close = make('button', '', '×');
    close.addEventListener('click', closeDialog);
    title.appendChild(close);
    win.appendChild(title);
    var body = make('div', 'tool-body');
    win.appendChild(body);
    $('dialogs').appendChild(win);
    $('panel').hidden = false;
    $('preview-window').hidden = false;
    $('at').disabled = $('angle').disabled = true;
    page.view = null;
    return body;
  }
  function field(body, caption, control) {
    var row = make('label', 'tool-row');
    row.appendChild(make('span', '', caption));
    row.appendChild(control);
    body.appendChild(row);
    return control;
  }
  function select(id, options) {
    var el = document.createElement('select');
    el.id = id;
    options.forEach(function (o) { var opt = make('option', '', o); opt.value = o; el.appendChild(opt); });
    el.addEventListener('change', redraw);
    return el;
  }
  function common(format) {
    var words = ['--flow', $('release').value];
    if (format === 'svg') words.push('--background', $('background').value);
    return words;
  }

  function openSchedule() {
    var body = toolWindow('schedule', '建具表');
    var list = { bytes: null, name: '' };
    var file = document.createElement('input');
    file.type = 'file'; file.id = 'schedule-file'; file.accept = '.csv,.json,text/csv,application/json';
    field(body, '一覧 (CSV / JSON)', file);
    var drop = make('div', 'drop', 'ここに一覧ファイルをドロップ');
    body.appendChild(drop);
    var paper = field(body, '用紙', select('schedule-paper', ['A3', 'A2']));
    var scale = field(body, '縮尺', select('schedule-scale', ['1/50', '1/30', '1/100']));
    var title = document.createElement('input');
    title.type = 'text'; title.id = 'schedule-title'; title.value = '建具表';
    title.addEventListener('input', redraw);
    field(body, '表題', title);
    var skip = document.createElement('input');
    skip.type = 'checkbox'; skip.id = 'schedule-skip';
    skip.addEventListener('change', redraw);
    field(body, '描けない行を除く', skip);
    function take(f) {
      f.arrayBuffer().then(function (buffer) {
        list.bytes = new Uint8Array(buffer);
        list.name = f.name;
        drop.textContent = f.name;
        redraw();
      });
    }
    file.addEventListener('change', function () { if (file.files[0]) take(file.files[0]); });
    drop.addEventListener('dragover', function (e) { e.preventDefault(); drop.classList.add('over'); });
    drop.addEventListener('dragleave', function () { drop.classList.remove('over'); });
    drop.addEventListener('drop', function (e) {
      e.preventDefault();
      drop.classList.remove('over');
      if (e.dataTransfer.files[0]) take(e.dataTransfer.files[0]);
    });
    page.scheduleArgs = function (format) {
      var words = ['--paper', paper.value, '--scale', scale.value, '--title', title.value].concat(common(format));
      if (skip.checked) words.push('--skip-bad');
      return words;
    };
    page.sourceName = '建具表';
    function named() { page.sourceName = safeName(title.value.trim()) || '建具表'; }
    title.addEventListener('input', named);
    page.source = function (format) {
      if (!list.bytes) return Promise.reject(new Error('一覧ファイルを選んでください'));
      return window.zumora.schedule(list.bytes, page.scheduleArgs(format), format, list.name);
    };
    $('line').textContent = '';
    redraw();
  }

  function openBatch() {
    var body = toolWindow('batch', '一括作図');
    var text = document.createElement('textarea');
    text.id = 'batch-text';
    text.rows = 8;
    text.placeholder = 'frmW1_10 W=2400 --at 0,0\nfrmW2_10 W=1200 --at 3000,0';
    text.addEventListener('input', redraw);
    body.appendChild(make('div', '', '1 行に 1 要素（zumora-cli draw の形、#はコメント）'));
    body.appendChild(text);
    page.sourceName = '一括作図';
    page.source = function (format) { return window.zumora.batch(text.value, common(format), format); };
    $('line').textContent = '';
    redraw();
  }

  // ---- the fitting catalogue: its types (shipped and dropped), a view, the type's form -------
  var VIEW_CAPTIONS = { plan100: '平面図 1/100', plan50: '平面図 1/50', elevation: '姿図' };
  function openCatalogue() {
    var body = toolWindow('catalogue', '建具カタログ');
    var types = document.createElement('select');
    types.id = 'catalogue-types'; types.size = 8;
    var view = document.createElement('select');
    view.id = 'catalogue-view';
    var file = document.createElement('input');
    file.type = 'file'; file.id = 'catalogue-file'; file.accept = '.toml'; file.multiple = true;
    field(body, '種類', types);
    field(body, '図', view);
    field(body, '種類のファイル (.toml)', file);
    var drop = make('div', 'drop', 'ここに種類のファイルをドロップ（ページを閉じるまで使えます）');
    body.appendChild(drop);
    var notes = make('div', 'refused');
    notes.id = 'catalogue-notes';
    body.appendChild(notes);
    var slot = make('div', 'catalogue-form');
    body.appendChild(slot);
    var listed = {};

    function fill() {
      var chosen = types.value;
      listed = {};
      types.innerHTML = '';
      JSON.parse(window.zumora.catalogue()).types.forEach(function (t) {
        listed[t.id] = t;
        var dropped = t.file.indexOf('catalogue/') === 0;
        var o = make('option', '', t.name + '（' + t.id + '）' + (dropped ? '　［' + t.file + '］' : ''));
        o.value = t.id;
        types.appendChild(o);
      });
      types.value = listed[chosen] ? chosen : types.options[0].value;
      showViews();
    }
    function showViews() {
      var chosen = view.value;
      view.innerHTML = '';
      listed[types.value].views.forEach(function (v) {
        var o = make('option', '', VIEW_CAPTIONS[v] || v);
        o.value = v;
        view.appendChild(o);
      });
      if (listed[types.value].views.indexOf(chosen) >= 0) view.value = chosen;
      showType();
    }
    function showType() {
      var f = window.zumora.catalogueForm(types.value, view.value);
      if (f.error) { slot.innerHTML = ''; return message(f.error, true); }
      openDialog(f.name, f, slot);
      page.dialog.catalogue.name = listed[types.value].name;
    }
    function take(list) {
      Promise.all([].slice.call(list).map(function (f) {
        return f.arrayBuffer().then(function (buffer) { return window.zumora.addType(f.name, buffer); });
      })).then(function (added) {
        notes.textContent = added.filter(function (a) { return a.error; }).map(function (a) { return a.error; }).join('\n');
        fill();
      }, function (error) { notes.textContent = error.message; });
    }
    types.addEventListener('change', showViews);
    view.addEventListener('change', showType);
    file.addEventListener('change', function () { if (file.files.length) take(file.files); });
    drop.addEventListener('dragover', function (e) { e.preventDefault(); drop.classList.add('over'); });
    drop.addEventListener('dragleave', function () { drop.classList.remove('over'); });
    drop.addEventListener('drop', function (e) {
      e.preventDefault();
      drop.classList.remove('over');
      if (e.dataTransfer.files.length) take(e.dataTransfer.files);
    });
    $('line').textContent = '';
    fill();
  }

  // MAIN and the dialogs come from the forms' JSON embedded in the page: usable at once, while
  // the program is still being compiled; what needs the program waits for it (準備中).
  function start() {
    var data = JSON.parse($('zumora-forms').textContent);
    data.dialogs.forEach(function (f) { page.forms[f.name] = f; });
    $('main-caption').textContent = shown(data.caption);
    page.menuCaptions = {};
    (function names(items) {
      items.forEach(function (m) { if (m.dialog) page.menuCaptions[m.dialog] = m.caption; if (m.items) names(m.items); });
    })(data.menu);
    buildMenu($('menubar'), data.menu);
    $('status').textContent = '作図 メニューからダイアログを選んでください（' + data.dialogs.length + ' 種類）';
    ['release', 'background'].forEach(function (id) { $(id).addEventListener('change', redraw); });
    ['at', 'angle'].forEach(function (id) { $(id).addEventListener('input', redraw); });
    $('show-line').addEventListener('change', function () { $('line').hidden = !$('show-line').checked; });
    function offer(b) { b.addEventListener('click', function () { download(b.dataset.format); }); }
    document.querySelectorAll('#downloads button').forEach(offer);
    $('open-schedule').addEventListener('click', openSchedule);
    $('open-batch').addEventListener('click', openBatch);
    $('open-catalogue').addEventListener('click', function () { whenReady(openCatalogue); });
    panZoom();
    page.shownAt = performance.now();
    window.zumora.ready.then(function () {
      page.ready = true;
      page.readyAt = performance.now();
      // PDF where the program writes it: offered when the commands accept the extension.
      window.zumora.draw(data.dialogs[0].name, 'pdf').then(function () {
        var b = make('button', '', 'PDF を保存');
        b.dataset.format = 'pdf';
        offer(b);
        $('downloads').appendChild(b);
      }, function () {});
    }, function (error) {
      $('status').textContent = error.message.replace(/^zumora-cli: /, '');
    });
  }
  start();
})();
