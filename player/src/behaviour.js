// behaviour
import { root } from './env.js';
import { PROJECT_NAMES } from './keywords.js';
import { parse, headlineEvent } from './parser.js';
import { hasDynamicText, expandText } from './schedule.js';
import { Interpreter } from './interpreter.js';
import { INPUT_MAX_BYTES, decodeText, readInputFile } from './inputfile.js';
import { AudioGate } from './audio.js';
import { api } from './api.js';
import { safeUrl } from './renderer.js';

/* ------------------------------------------------------------- behaviour ---------- */

// Joins a ticker to its interpreter: the page's pointer, keys and the ticker's life cycle
// fire events; the actions reach the page through here.

var STATUS_MS = 4000;
var READ_TIMEOUT_MS = 30000;
var LIFECYCLE_EVENTS = ['OnInitialize', 'OnStart', 'OnStop', 'OnMouseDown', 'OnMouseMove',
    'OnMouseUp', 'OnMouseEnter', 'OnMouseExit', 'OnMouseDrag', 'OnMouseDblClick', 'OnKeyDown',
    'OnType', 'OnClicked', 'OnOver'];

function pageEnv() {
    if (!api.env) {
        api.env = {
            document: document,
            AudioContext: root.AudioContext || root.webkitAudioContext,
            fetch: function (url, init) { return root.fetch(url, init); },
            warn: function (message) {
                if (root.console) root.console.warn('Tickora: ' + message);
            }
        };
    }
    return api.env;
}

function pageAudio() {
    if (!api.audio) api.audio = new AudioGate(pageEnv());
    return api.audio;
}

function resolveUrl(address) {
    try {
        return new URL(address, document.baseURI).href;
    } catch (e) {
        return address;
    }
}

function Behaviour(player) {
    this.player = player;
    this.interp = new Interpreter(this, player.clock);
    // The pointer's place reads 0, 0 until it first comes over the ticker.
    this.interp.set('mouseX', 0);
    this.interp.set('mouseY', 0);
    this.ready = false;
    this.started = false;
    this.reading = false;
    this.readAgain = null;
    this.firstRead = null;
    this.statusTimer = null;
    this.statusBox = null;
    this.overLine = null;
    this.dynamicLoop = false;
    this.refreshLoop = false;
}

Behaviour.prototype.warn = function (message) {
    pageEnv().warn('"' + (this.player.name || 'ticker') + '": ' + message);
};

// Registers the page's events, runs its statements (the read-from-file page's Read and timer
// among them) and, once a first read has come in or failed, initializes and starts.
Behaviour.prototype.begin = function () {
    var self = this;
    this.listen();
    this.baseEvents = this.player.model.events;
    this.pageDynamic = this.player.model.headlines.some(function (h) {
        return hasDynamicText(h.text);
    });
    this.pageRefresh = this.player.p.refresh > 0;
    this.learn(this.player.model, false);
    this.player.model.statements.forEach(function (st) {
        if (st.kind === 'action' || (st.kind === 'set' && !isSetting(st.name)))
            self.interp.run([st]);
    });
    if (this.reading) {
        this.firstRead = function () { self.initialize(); };
    } else {
        this.initialize();
    }
};

Behaviour.prototype.initialize = function () {
    this.firstRead = null;
    this.interp.fire('OnInitialize');
    this.ready = true;
    if (this.player.lines)   // else the player is still being made and schedules itself
        this.player.schedule();
};

function isSetting(name) {
    return PROJECT_NAMES[name.toLowerCase()] !== undefined ||
        /^(Day[0-6]|Month\d\d?|AM|PM)$/i.test(name);
}

// Takes a model's event blocks; names the player never fires get one warning.
Behaviour.prototype.learn = function (model, fromFile) {
    var self = this;
    model.events.forEach(function (ev) {
        self.interp.setEvent(ev.name, ev.actions);
        var known = LIFECYCLE_EVENTS.some(function (n) {
            return n.toLowerCase() === ev.name.toLowerCase();
        }) || /^OnTimer\d+$/i.test(ev.name);
        if (!known)
            self.interp.warnOnce('event:' + ev.name, 'the event "' + ev.name + '" is not ' +
                'one the ticker fires; it runs only when the page calls fire()');
    });
    // The file's own statements run as the page's do, but a Read there would read for ever.
    model.statements.forEach(function (st) {
        if (!fromFile)
            return;
        if (st.kind === 'action' && st.verb === 'Read')
            self.interp.warnOnce('fileread', 'a Read in the input file itself is skipped');
        else if (st.kind === 'action' || (st.kind === 'set' && !isSetting(st.name)))
            self.interp.run([st]);
    });
};

// Called by the player whenever it may have started or stopped moving.
Behaviour.prototype.moving = function (running) {
    if (!this.ready || running === this.started) return;
    this.started = running;
    this.interp.fire(running ? 'OnStart' : 'OnStop');
};

Behaviour.prototype.listen = function () {
    var self = this, box = this.player.box, interp = this.interp;
    // The box's place is measured at most once a frame (and again after a scroll or resize):
    // measuring after each action that changed the page would lay it out on every move.
    var rect = null;
    var place = function () {
        if (!rect) {
            rect = box.getBoundingClientRect();
            root.requestAnimationFrame(function () { rect = null; });
        }
        return rect;
    };
    var moved = function () { rect = null; };
    this.player.on(root, 'scroll', moved, { capture: true, passive: true });
    this.player.on(root, 'resize', moved, { passive: true });
    var mouse = function (name) {
        return function (e) {
            if (!interp.hasEvent(name)) return;
            var rect = place();
            interp.set('mouseX', Math.round(e.clientX - rect.left));
            interp.set('mouseY', Math.round(e.clientY - rect.top));
            interp.fire(name);
        };
    };
    var enter = mouse('OnMouseEnter'), down = mouse('OnMouseDown'), up = mouse('OnMouseUp'),
        move = mouse('OnMouseMove'), drag = mouse('OnMouseDrag');
    box.addEventListener('pointerdown', down);
    box.addEventListener('pointerup', up);
    box.addEventListener('pointermove', function (e) { (e.buttons ? drag : move)(e); });
    box.addEventListener('pointerenter', function (e) { rect = null; enter(e); });
    box.addEventListener('pointerleave', mouse('OnMouseExit'));
    box.addEventListener('dblclick', mouse('OnMouseDblClick'));
    box.addEventListener('keydown', function (e) {
        if (!interp.hasEvent('OnKeyDown')) return;
        interp.set('key', e.key);
        interp.set('keyCode', e.keyCode);
        interp.fire('OnKeyDown');
    });
    // A headline's own blocks: OnClicked on a click or Enter (a click with a modifier key
    // is left to the browser, which opens the link as the visitor asked), OnOver on entry.
    box.addEventListener('click', function (e) {
        var h = self.headlineAt(e.target);
        var block = h && headlineEvent(h, 'OnClicked');
        if (!block || e.button !== 0 || e.ctrlKey || e.shiftKey || e.metaKey || e.altKey)
            return;
        e.preventDefault();
        interp.run(block);
    });
    box.addEventListener('pointerover', function (e) {
        var h = self.headlineAt(e.target);
        if (h === self.overLine) return;
        self.overLine = h;
        var block = h && headlineEvent(h, 'OnOver');
        if (block) interp.run(block);
    });
    this.player.on(root, 'pagehide', function () { self.moving(false); });
    // Back from the browser's page cache: running again.
    this.player.on(root, 'pageshow', function (e) {
        if (e.persisted) self.moving(self.player.running());
    });
};

Behaviour.prototype.headlineAt = function (node) {
    var lines = this.player.lines || [];
    for (; node && node !== this.player.box; node = node.parentNode) {
        for (var i = 0; i < lines.length; ++i) {
            if (lines[i].el === node) return lines[i].h;
        }
    }
    return null;
};


// Called for each line as it is drawn with the number of characters a typed style shows
// (-1 when it shows the whole line); OnType runs once for every character that appeared.
Behaviour.prototype.typed = function (l, chars) {
    if (chars < 0 || l.h.type !== 0) {
        l.typedSeen = 0;
        return;
    }
    var shown = Math.min(chars, l.text.length), count = shown - (l.typedSeen || 0);
    l.typedSeen = shown;
    if (count > 0 && this.interp.hasEvent('OnType')) {
        for (var i = 0; i < count; ++i) this.interp.fire('OnType');
    }
};

// The interpreter's host.
Behaviour.prototype.expandText = function (text) {
    return hasDynamicText(text) ? expandText(text, this.player.clock.date(),
        this.player.model.names) : text;
};

Behaviour.prototype.pause = function (ms) {
    this.player.hold(ms);
};

// Opens an address as a headline link would: the same safety rules, the same targets.
Behaviour.prototype.navigate = function (url, target) {
    var safe = safeUrl(this.interp.expand(url));
    if (!safe) {
        this.interp.warnOnce('url:' + url, 'the address "' + url + '" is not opened: only ' +
            'http, https, mailto and relative addresses are');
        return;
    }
    var a = document.createElement('a');
    a.href = safe;
    if (target && target !== '_self') a.target = target;
    if (target === '_blank') a.rel = 'noopener noreferrer';
    a.click();
};

Behaviour.prototype.console = function (text) {
    if (root.console) root.console.log(text);
};

// The status line of the old browsers, which today's no longer show: a strip of the ticker's
// own for a few seconds, announced politely to screen readers. A mouse-move block may set it
// on every move, so it touches the page only when the text changes and keeps one timer.
Behaviour.prototype.status = function (text) {
    var clk = this.player.clock, self = this;
    if (!this.statusBox) {
        var s = document.createElement('div');
        s.className = 'tickora-status';
        s.setAttribute('role', 'status');
        s.setAttribute('aria-live', 'polite');
        s.hidden = true;
        this.statusText = s.appendChild(document.createTextNode(''));
        this.statusBox = s;
    }
    var box = this.statusBox;
    if (box.parentNode !== this.player.box) {
        // Inside the border and frame, along the bottom edge.
        box.style.left = box.style.right = box.style.bottom = (this.player.inset || 0) + 'px';
        this.player.box.appendChild(box);
    }
    if (this.statusText.data !== text) this.statusText.data = text;
    if (box.hidden !== (text === '')) box.hidden = text === '';
    this.statusUntil = clk.now() + STATUS_MS;
    if (this.statusTimer !== null) return;
    var expire = function () {
        var left = self.statusUntil - clk.now();
        if (left > 0) {
            self.statusTimer = clk.timeout(expire, left);
            return;
        }
        self.statusTimer = null;
        self.statusText.data = '';
        box.hidden = true;
    };
    this.statusTimer = clk.timeout(expire, STATUS_MS);
};

Behaviour.prototype.cursor = function (css) {
    if (this.cursorSet !== css) this.player.box.style.cursor = this.cursorSet = css;
};

Behaviour.prototype.audio = function (mode, which) {
    var url;
    if (typeof which === 'number') {
        var name = this.player.model.audio[which];
        if (!name) {
            this.interp.warnOnce('audio:' + which, 'there is no sound number ' + which +
                ' in the Audio list');
            return;
        }
        url = resolveUrl(name);
    } else {
        url = resolveUrl(this.interp.expand(which));
    }
    pageAudio().request(this.player, url, Number(mode));
};

// The project author's own JavaScript (their page, their code), with the player at hand as
// `this` and `ticker`, and the player's global as `Tickora`.
Behaviour.prototype.javascript = function (code) {
    var fn;
    try {
        fn = new root.Function('Tickora', 'ticker', code);
    } catch (e) {
        this.interp.warnOnce('jsc:' + code, 'the JavaScript action cannot run: ' + e.message);
        return;
    }
    try {
        fn.call(this.player, api, this.player);
    } catch (e) {
        this.interp.warnOnce('js:' + code,
            'the JavaScript action failed: ' + (e && e.message || e));
    }
};

// An external applet script runs in the ticker of this page whose name it gives.
Behaviour.prototype.external = function (target, code) {
    var other = findPlayer(target);
    if (!other || !other.behaviour) {
        this.interp.warnOnce('ext:' + target, 'no ticker named "' + target +
            '" on this page for its script');
        return;
    }
    var model = parse(code, this.player.model.tokens);
    if (model.skipped.length)
        this.warn(skippedText(model.skipped, model.skippedCount) + ', in the script for "' + target + '"');
    other.behaviour.interp.run(model.statements);
};

// One warning for a script's unreadable statements, naming each of the first few.
function skippedText(list, count) {
    var n = Math.max(count || 0, list.length);
    var named = list.slice(0, 5).map(function (s) {
        return '"' + s.text + '" (' + s.why + ')';
    }).join(', ');
    return 'skipped ' + n + ' statement(s) it could not read: ' + named +
        (n > 5 ? ' and ' + (n - 5) + ' more' : '');
}

function findPlayer(name) {
    var exact = api.get(name);
    if (exact) return exact;
    var lower = String(name).toLowerCase();
    for (var i = 0; i < api.players.length; ++i) {
        if (String(api.players[i].name).toLowerCase() === lower) return api.players[i];
    }
    return null;
}

// Reads the input file; what is shown stays when the read fails or the file is damaged.
Behaviour.prototype.read = function (file, reset) {
    if (this.reading) {
        this.readAgain = { file: file, reset: reset };
        return;
    }
    var self = this, clk = this.player.clock;
    var url = resolveUrl(this.interp.expand(file));
    this.reading = true;
    var timer = null;
    var timeout = new Promise(function (resolve, reject) {
        timer = clk.timeout(function () {
            reject(new Error('no answer within ' + READ_TIMEOUT_MS / 1000 + ' s'));
        }, READ_TIMEOUT_MS);
    });
    var fetched = pageEnv().fetch(url, { cache: 'no-cache' }).then(function (response) {
        if (!response.ok) throw new Error('the server answered ' + response.status);
        var size = Number(response.headers.get('Content-Length'));
        if (size > INPUT_MAX_BYTES) throw new Error('it is larger than 8 MB');
        return response.arrayBuffer();
    }).then(function (data) {
        if (data.byteLength > INPUT_MAX_BYTES) throw new Error('it is larger than 8 MB');
        var parsed = readInputFile(decodeText(new Uint8Array(data)));
        if (parsed.error) throw new Error('it is damaged: ' + parsed.error);
        return parsed.params;
    });
    var finish = function () {
        clk.clearTimeout(timer);
        self.reading = false;
        if (self.firstRead) self.firstRead();
        var again = self.readAgain;
        self.readAgain = null;
        if (again) self.read(again.file, again.reset);
    };
    this.lastRead = Promise.race([fetched, timeout]).then(function (params) {
        try {
            self.player.reload(params, reset);
        } catch (e) {
            self.warn('could not show the input file ' + url + ': ' + e.message);
        }
        finish();
    }, function (e) {
        self.warn('could not read the input file ' + url + ' (' + (e && e.message || e) +
            '); what is shown stays and the next read tries again');
        finish();
    });
    return this.lastRead;
};

export { STATUS_MS, READ_TIMEOUT_MS, LIFECYCLE_EVENTS, pageEnv, pageAudio, resolveUrl, Behaviour, isSetting, skippedText, findPlayer };
