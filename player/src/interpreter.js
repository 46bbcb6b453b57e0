// interpreter

/* ----------------------------------------------------------- interpreter ---------- */

// Event blocks, the nine actions, variables and timers.
// Pure of the page: everything it does to the outside goes through its host (the ticker), and
// time comes from the clock it is given, so tests drive it without a browser.
//
// It runs the statements the parser builds: "set" (a variable), "event" (a block defined at
// run time, as the page's OnTimer0), "action" (the verbs below); anything else is skipped.

var CURSORS = ['default', 'crosshair', 'text', 'wait', 'sw-resize', 'se-resize', 'nw-resize',
    'ne-resize', 'n-resize', 's-resize', 'w-resize', 'e-resize', 'pointer', 'move'];
var MAX_TIMER_MS = 0x7fffffff;
var MAX_DEPTH = 16;

/**
 * @constructor
 * @param {any} host the ticker: what the actions do to the page
 * @param {import('./types.js').Clock} clock
 */
function Interpreter(host, clock) {
    this.host = host;
    this.clock = clock;
    this.vars = Object.create(null);
    this.events = Object.create(null);
    this.timers = Object.create(null);
    this.warned = Object.create(null);
    this.depth = 0;
}

// A problem that would repeat on every mouse move is reported once per ticker.
Interpreter.prototype.warnOnce = function (key, message) {
    if (this.warned[key]) return;
    this.warned[key] = true;
    this.host.warn(message);
};

Interpreter.prototype.setEvent = function (name, actions) {
    this.events[String(name).toLowerCase()] = actions;
};

Interpreter.prototype.hasEvent = function (name) {
    var body = this.events[String(name).toLowerCase()];
    return !!(body && body.length);
};

Interpreter.prototype.clearEvents = function () {
    this.events = Object.create(null);
};

// Runs the block of the named event; false when the project has none.
Interpreter.prototype.fire = function (name) {
    var body = this.events[String(name).toLowerCase()];
    if (!body || !body.length) return false;
    this.run(body);
    return true;
};

Interpreter.prototype.run = function (actions) {
    if (this.depth >= MAX_DEPTH) {
        this.warnOnce('depth',
            'actions call each other too deeply; the innermost were skipped');
        return;
    }
    this.depth++;
    try {
        for (var i = 0; i < actions.length; i++) {
            var st = actions[i];
            try {
                this.exec(st);
            } catch (e) {
                // Once per statement: the values in the message may change on every move.
                this.warnOnce('exec:' + st.kind + ':' + (st.verb || st.name) + ':' + st.at,
                    'an action failed: ' + (e && e.message || e));
            }
        }
    } finally {
        this.depth--;
    }
};

Interpreter.prototype.exec = function (st) {
    var host = this.host;
    if (st.kind === 'set') return this.assign(st);
    if (st.kind === 'event') return this.setEvent(st.name, st.actions);
    if (st.kind === 'update') return;
    if (st.kind !== 'action') {
        this.warnOnce('kind:' + st.kind, 'a ' + st.kind + ' statement cannot run in an event');
        return;
    }
    switch (st.verb) {
    case 'Timer': return this.startTimer(st.timer, st.duration);
    case 'Read': return host.read(st.file, !!st.reset);
    case 'Pause': return host.pause(Math.max(0, Number(st.duration) || 0));
    case 'Internet': return host.navigate(st.url, st.target || '_self');
    case 'Output': return this.output(st.destination, st.text);
    case 'Cursor': return this.cursor(st.cursor);
    case 'Audio': return host.audio(st.mode, st.url !== undefined ? st.url : st.audio);
    case 'Script':
        if (st.language === 1) return host.javascript(st.body);
        if (st.language === 0) return host.external(st.project, st.body);
        this.warnOnce('script:' + st.language, 'script language ' + st.language +
            ' is unknown; the script was skipped');
        return;
    default:
        this.warnOnce('verb:' + st.verb, 'the action "' + st.verb + '" is unknown; skipped');
    }
};

Interpreter.prototype.get = function (name) {
    var key = String(name).toLowerCase();
    if (key in this.vars) return this.vars[key];
    this.warnOnce('unset:' + key, 'variable "' + name + '" was never set; 0 used');
    return 0;
};

Interpreter.prototype.set = function (name, value) {
    this.vars[String(name).toLowerCase()] = value;
};

Interpreter.prototype.isSet = function (name) {
    return String(name).toLowerCase() in this.vars;
};

// An operand as written: a number, or else a variable (mouseX and mouseY among them).
Interpreter.prototype.value = function (word) {
    var n = asNumber(word);
    return isNaN(n) ? this.get(word) : n;
};

function asNumber(v) {
    if (typeof v === 'number') return v;
    var s = String(v).trim();
    if (!/^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$|^0[xX][0-9a-fA-F]+$/.test(s)) return NaN;
    return Number(s);
}

// Add of two numbers sums them and of anything else joins the texts; Sub needs numbers.
Interpreter.prototype.compute = function (op, x, y) {
    var nx = asNumber(x);
    var ny = asNumber(y);
    if (op === 'add') return isNaN(nx) || isNaN(ny) ? String(x) + String(y) : nx + ny;
    if (isNaN(nx) || isNaN(ny))
        throw new Error('cannot subtract "' + y + '" from "' + x + '"');
    return nx - ny;
};

Interpreter.prototype.assign = function (st) {
    var v;
    if (st.op === 'add' || st.op === 'sub')
        v = this.compute(st.op, this.value(st.operands[0]), this.value(st.operands[1]));
    else if (st.op !== undefined)
        throw new Error('"' + st.name + '" is set with an unknown operation');
    else if (st.text !== undefined)
        v = st.text;
    else
        v = this.value(st.value);
    this.set(st.name, v);
};

// ${name} in a text shows the variable's value; ${date....} is the date tokens' and left alone.
Interpreter.prototype.expand = function (text) {
    var self = this;
    return String(text).replace(/\$\{([A-Za-z_][A-Za-z0-9_]*)\}/g, function (whole, name) {
        if (self.isSet(name)) return String(self.get(name));
        self.warnOnce('unset:' + name.toLowerCase(),
            'variable "' + name + '" was never set; shown as written');
        return whole;
    });
};

Interpreter.prototype.output = function (dest, text) {
    var shown = this.host.expandText(this.expand(text));
    if (Number(dest) === 1) this.host.console(shown);
    else this.host.status(shown);
};

Interpreter.prototype.cursor = function (n) {
    var css = CURSORS[n];
    if (css === undefined) {
        this.warnOnce('cursor:' + n,
            'cursor ' + n + ' does not exist; the cursor is unchanged');
        return;
    }
    this.host.cursor(css);
};

// Starts or restarts timer n; when it runs out the event "OnTimer<n>" fires. A duration of 0
// stops the timer.
Interpreter.prototype.startTimer = function (n, ms) {
    var self = this;
    var key = String(n);
    this.stopTimer(key);
    ms = Number(ms);
    if (!(ms > 0)) return;
    this.timers[key] = this.clock.timeout(function () {
        delete self.timers[key];
        self.fire('OnTimer' + key);
    }, Math.min(ms, MAX_TIMER_MS));
};

Interpreter.prototype.stopTimer = function (key) {
    if (this.timers[key] === undefined) return;
    this.clock.clearTimeout(this.timers[key]);
    delete this.timers[key];
};

Interpreter.prototype.stopTimers = function () {
    for (var key in this.timers) this.stopTimer(key);
};

export { CURSORS, MAX_TIMER_MS, MAX_DEPTH, Interpreter, asNumber };
