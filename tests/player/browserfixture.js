// Pages for the browser tests: an applet page as the designer writes it around a given script,
// a clock the tests drive (no sleeping), and a folder holding the pages beside Tickora.js.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const player = process.env.TICKORA_PLAYER ||
    path.join(__dirname, '..', '..', 'build', 'Tickora.js');

// Installed before any page script: time stands still until the test advances it, in frames
// of `step` milliseconds, running due timers first as a browser would.
function clockScript(start) {
    return `(function () {
        var t = 0, base = new Date(${JSON.stringify(start)}).getTime();
        var frames = [], timers = [], next = 1;
        function due() {
            var ready = timers.filter(function (x) { return x.at <= t; })
                .sort(function (a, b) { return a.at - b.at; });
            timers = timers.filter(function (x) { return x.at > t; });
            ready.forEach(function (x) { x.cb(); });
        }
        window.TickoraClock = {
            now: function () { return t; },
            date: function () { return new Date(base + t); },
            frame: function (cb) { var id = next++; frames.push({ id: id, cb: cb }); return id; },
            cancel: function (id) { frames = frames.filter(function (f) { return f.id !== id; }); },
            timeout: function (cb, ms) { var id = next++; timers.push({ id: id, at: t + ms, cb: cb });
                return id; },
            clearTimeout: function (id) {
                timers = timers.filter(function (x) { return x.id !== id; }); },
            advance: function (ms, step) {
                step = step || 16;
                var end = t + ms;
                do {
                    t = Math.min(t + step, end);
                    due();
                    var run = frames;
                    frames = [];
                    run.forEach(function (f) { f.cb(t); });
                } while (t < end);
            },
            pendingFrames: function () { return frames.length; },
            pendingTimers: function () { return timers.length; }
        };
    })();`;
}

function escapeValue(text) {
    return text.replace(/&#(\d)/g, '&amp#$1');
}

// A page as the designer writes it: the applet with its parameters, then the script line.
function appletPage({ script, name = 'Ticker', width = 250, height = 150, images = [],
    tokens = '', code = 'Tickora.class', extra = '', body = '', after = '' }) {
    const lines = ['<HTML>', '<BODY TEXT="#FFFFFF" BGCOLOR="#000000">', body,
        `<APPLET CODE=${code} ARCHIVE=Tickora.jar WIDTH=${width} HEIGHT=${height}>`,
        `<PARAM NAME=name VALUE="${name}">`];
    for (let i = 0, k = 0; i < script.length || i === 0; i += 198, ++k)
        lines.push(`<PARAM NAME=Script${k} VALUE="+${escapeValue(script.slice(i, i + 198))}+">`);
    if (images.length)
        lines.push(`<PARAM NAME=Images0 VALUE="+${images.join('|')}+">`);
    if (tokens)
        lines.push(`<PARAM NAME=Tokens0 VALUE="+${tokens}+">`);
    lines.push('<BLOCKQUOTE>', '<HR>', 'Your browser is not Java capable.', '<HR>',
        '</BLOCKQUOTE>', '</APPLET>', extra, '<SCRIPT SRC="Tickora.js"></SCRIPT>', after,
        '</BODY>', '</HTML>');
    return lines.join('\r\n');
}

class Site {
    constructor() {
        this.dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tickora-site-'));
        fs.copyFileSync(player, path.join(this.dir, 'Tickora.js'));
        this.count = 0;
    }
    write(name, text) {
        fs.writeFileSync(path.join(this.dir, name), text);
        return 'file://' + path.join(this.dir, name);
    }
    page(options) {
        return this.write('page' + ++this.count + '.html', appletPage(options));
    }
    remove() {
        fs.rmSync(this.dir, { recursive: true, force: true });
    }
}

module.exports = { clockScript, appletPage, Site, player };
