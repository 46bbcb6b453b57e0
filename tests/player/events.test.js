'use strict';
const test = require('node:test');
const assert = require('node:assert');
const P = require('../../player/src/api.js').api;

// A clock the tests move by hand.
function fakeClock() {
    let now = 0, next = 1;
    const due = new Map();
    return {
        timeout(fn, ms) { due.set(next, { at: now + ms, fn }); return next++; },
        clearTimeout(id) { due.delete(id); },
        advance(ms) {
            const end = now + ms;
            for (;;) {
                let first = null;
                for (const [id, t] of due) if (t.at <= end && (!first || t.at < first[1].at)) first = [id, t];
                if (!first) break;
                due.delete(first[0]);
                now = first[1].at;
                first[1].fn();
            }
            now = end;
        },
        get now() { return now; },
    };
}

function fakeHost() {
    const log = [];
    const host = { log, warnings: [] };
    for (const m of ['read', 'pause', 'navigate', 'status', 'console', 'cursor', 'audio',
        'javascript', 'external'])
        host[m] = (...args) => log.push([m, ...args]);
    host.warn = (m) => host.warnings.push(m);
    host.expandText = (t) => t;
    return host;
}

// The statements of a block as the player's parser reads them.
const block = (text) => {
    const m = P.parse(`Set OnX={${text}}`);
    assert.deepStrictEqual(m.skipped, []);
    return m.events[0].actions;
};

test('assign: set, add and subtract numbers, variables, mouseX; words and tokens', () => {
    for (const text of [
        "Set x=5; Set y=(Add x 2.5); Set z=(Sub mouseX y); Set t='n='; Set t=(Add t x); " +
            'Set h=(Add 0x10 1); Set n=(Sub 1 -4);',
        "7 x=5; 7 y=(11 x 2.5); 7 z=(12 mouseX y); 7 t='n='; 7 t=(11 t x); " +
            '7 h=(11 0x10 1); 7 n=(12 1 -4);',
    ]) {
        const host = fakeHost();
        const it = new P.Interpreter(host, fakeClock());
        it.set('mouseX', 40);
        it.run(block(text));
        assert.deepStrictEqual({ ...it.vars },
            { mousex: 40, x: 5, y: 7.5, z: 32.5, t: 'n=5', h: 17, n: 5 });
        assert.deepStrictEqual(host.warnings, []);
    }
});

test('an unset variable counts 0 with one warning; a failing action leaves the rest running', () => {
    const host = fakeHost();
    const it = new P.Interpreter(host, fakeClock());
    const actions = block("Set a=(Add never 1); Set t='abc'; Set b=(Sub t 1); Call 1 2; " +
        "Cursor 14; Output 1 'still here';");
    it.run(actions);
    it.run(actions);
    assert.strictEqual(it.get('a'), 1);
    assert.strictEqual(it.isSet('b'), false);
    assert.deepStrictEqual(host.log, [['console', 'still here'], ['console', 'still here']]);
    const all = host.warnings.join('\n');
    assert.strictEqual(host.warnings.length, 4, all);
    assert.match(all, /"never" was never set/);
    assert.match(all, /cannot subtract "1" from "abc"/);
    assert.match(all, /"Call" is unknown/);
    assert.match(all, /cursor 14 does not exist/);
});

test('timers 1 to 9 chained fire in order at their times; a restart postpones', () => {
    const host = fakeHost();
    const clock = fakeClock();
    const it = new P.Interpreter(host, clock);
    const fired = [];
    for (let n = 1; n <= 9; n++)
        it.setEvent('OnTimer' + n, block(`Output 1 't${n}';` +
            (n < 9 ? ` Timer ${n + 1} ${100 * (n + 1)};` : '')));
    host.console = (t) => fired.push([t, clock.now]);
    it.run(block('Timer 1 100;'));
    clock.advance(50);
    it.run(block('2 1 100;'));   // restarted at 50: runs out at 150
    clock.advance(10000);
    const at = [];
    let t = 150;
    for (let n = 1; n <= 9; n++) { at.push(['t' + n, t]); t += 100 * (n + 1); }
    assert.deepStrictEqual(fired, at);
});

test("the read-from-file page's script: timer 0 re-reads; Timer n 0 stops timer n", () => {
    const host = fakeHost();
    const clock = fakeClock();
    const it = new P.Interpreter(host, clock);
    const page = P.parse("Read 'h.txt' True; Timer 0 1000; Set OnTimer0={Read 'h.txt' True; " +
        "Timer 0 1000; }; Timer 3 10; Timer 3 0; Set OnTimer3={Output 1 '3';}");
    it.run(page.statements);
    clock.advance(3500);
    assert.deepStrictEqual(host.log, [['read', 'h.txt', true], ['read', 'h.txt', true],
        ['read', 'h.txt', true], ['read', 'h.txt', true]]);
    it.stopTimers();
    clock.advance(5000);
    assert.strictEqual(host.log.length, 4);
});

test('each action reaches the host with its arguments, in words and in tokens', () => {
    const expected = [
        ['pause', 500], ['navigate', "http://a.example/it's", '_self'],
        ['navigate', 'page.html', '_blank'],
        ['status', 'n is 3, ${date.%Y} stays'], ['console', 'to the console'],
        ['cursor', 'pointer'], ['cursor', 'w-resize'], ['cursor', 'default'],
        ['audio', 1, 2], ['audio', 2, 'http://a.example/x.au'], ['audio', 0, 0],
        ['javascript', ' ticker.hit = {a: 1}; '], ['external', 'other', 'Set x=1; '],
        ['read', 'more.txt', false],
    ];
    for (const text of [
        "Pause 500; Internet 'http://a.example/it's' '_self'; Internet 'page.html' '_blank'; " +
        "Output 0 'n is ${n}, ${date.%Y} stays'; Output 1 'to the console'; Cursor 12; " +
        "Cursor 10; Cursor 0; Audio Loop 2; Audio Stop 'http://a.example/x.au'; Audio Play 0; " +
        "Script JavaScript { ticker.hit = {a: 1}; }; Script ZeltaScript 'other' {Set x=1; }; " +
        "Read 'more.txt' False; ",
        "10 500; 1 'http://a.example/it's' '_self'; 1 'page.html' '_blank'; " +
        "5 0 'n is ${n}, ${date.%Y} stays'; 5 1 'to the console'; 6 12; 6 10; 6 0; " +
        "4 1 2; 4 2 'http://a.example/x.au'; 4 0 0; 8 1 { ticker.hit = {a: 1}; }; " +
        "8 0 'other' {Set x=1; }; 9 'more.txt' 0; ",
    ]) {
        const host = fakeHost();
        const it = new P.Interpreter(host, fakeClock());
        it.set('n', 3);
        it.run(block(text));
        assert.deepStrictEqual(host.log, expected);
        assert.deepStrictEqual(host.warnings, []);
    }
});

test('events are found by name in any case; endless recursion stops with a warning', () => {
    const host = fakeHost();
    const it = new P.Interpreter(host, fakeClock());
    it.setEvent('OnMyEvent', block("Output 1 'x';"));
    assert.strictEqual(it.fire('onmyevent'), true);
    assert.strictEqual(it.fire('OnOther'), false);
    host.javascript = () => it.fire('OnLoop');
    it.setEvent('OnLoop', block('Script JavaScript {x};'));
    it.fire('OnLoop');
    assert.strictEqual(host.warnings.length, 1);
    assert.match(host.warnings[0], /too deeply/);
});

test('input file: lines, doubled backslashes, damaged files', () => {
    const ok = P.readInputFile("Script0=+Headline Text 'a\\\\b' ;+\r\nImages0=+x.gif+\r\nTokens0=+set,7+\r\n");
    assert.deepStrictEqual({ ...ok.params }, { script0: "+Headline Text 'a\\b' ;+",
        images0: '+x.gif+', tokens0: '+set,7+' });
    for (const [text, why] of [
        ['<html><body>Not found</body></html>', /not a name=value/],
        ['Images0=+a.gif+\r\n', /no Script0/],
        ['', /no Script0/],
        ['Script0=+x+\r\n=oops\r\n', /line 2/],
    ])
        assert.match(P.readInputFile(text).error, why);
    assert.strictEqual(P.decodeText(new Uint8Array([0x63, 0x61, 0x66, 0xc3, 0xa9])), 'café');
    assert.strictEqual(P.decodeText(new Uint8Array([0x63, 0x61, 0x66, 0xe9])), 'café');
});

function au({ magic = 0x2e736e64, offset = 24, encoding = 1, rate = 8000, channels = 1,
    annotation = 0, data = [] } = {}) {
    const b = Buffer.alloc(24 + annotation + data.length);
    [magic, offset, data.length, encoding, rate, channels].forEach((v, i) => b.writeUInt32BE(v, i * 4));
    Buffer.from(data).copy(b, 24 + annotation);
    return new Uint8Array(b);
}

test('.au decoder: mu-law values and the header checks', () => {
    const d = P.decodeAu(au({ data: [0xff, 0x7f, 0x80, 0x00, 0xef, 0x6f, 0xfe, 0x7e] }));
    assert.strictEqual(d.rate, 8000);
    assert.deepStrictEqual(Array.from(d.samples, (s) => Math.round(s * 32768)),
        [0, 0, 32124, -32124, 132, -132, 8, -8]);
    // the designer's WAV conversion keeps the high byte: 0x80 -> 0xFD, 0x00 -> 0x02
    assert.strictEqual(((P.mulawToLinear(0x80) >> 8) & 0xff) ^ 0x80, 0xfd);
    assert.strictEqual(((P.mulawToLinear(0x00) >> 8) & 0xff) ^ 0x80, 0x02);
    assert.strictEqual(P.decodeAu(au({ offset: 28, annotation: 4, data: [0x80] })).samples.length, 1);
    assert.strictEqual(P.decodeAu(au({ rate: 8012 })).rate, 8012);
    for (const [opts, why] of [
        [{ rate: 7999 }, /sample rate/], [{ rate: 8013 }, /sample rate/],
        [{ channels: 2 }, /channels/], [{ encoding: 3 }, /encoding/],
        [{ magic: 0x52494646 }, /not a Sun/], [{ offset: 16 }, /inside the header/],
        [{ offset: 40, annotation: 4 }, /annotation/],
    ])
        assert.throws(() => P.decodeAu(au(opts)), why);
    assert.throws(() => P.decodeAu(new Uint8Array(10)), /too short/);
});

test('audio gate: nothing before the first interaction, a pending loop starts then', async () => {
    const started = [];
    const listeners = {};
    const env = {
        document: {
            addEventListener: (t, f) => { listeners[t] = f; },
            removeEventListener: (t) => { delete listeners[t]; },
        },
        AudioContext: class {
            constructor() { this.state = 'running'; this.destination = {}; }
            createBuffer(ch, n, rate) { const d = new Float32Array(n); return { rate, getChannelData: () => d }; }
            createBufferSource() {
                return { connect() {}, start() { started.push(this); }, stop() { this.stopped = true; } };
            }
        },
        fetch: async (url) => ({
            ok: url !== '/missing.au', status: 404, headers: { get: () => null },
            arrayBuffer: async () => au({ data: [0x80, 0x00] }).buffer,
        }),
        warnings: [],
        warn(m) { this.warnings.push(m); },
    };
    const gate = new P.AudioGate(env);
    gate.request('t', '/a.au', 0);
    gate.request('t', '/b.au', 1);
    await new Promise((r) => setImmediate(r));
    assert.strictEqual(started.length, 0);
    listeners.pointerdown();
    assert.strictEqual(listeners.pointerdown, undefined);
    await new Promise((r) => setImmediate(r));
    assert.strictEqual(started.length, 1);
    assert.strictEqual(started[0].loop, true);
    assert.strictEqual(started[0].buffer.rate, 8000);
    gate.request('t', '/missing.au', 0);
    await new Promise((r) => setImmediate(r));
    gate.request('t', '/missing.au', 0);
    await new Promise((r) => setImmediate(r));
    assert.strictEqual(env.warnings.length, 2);
    gate.request('u', '/b.au', 2);
    assert.strictEqual(started[0].stopped, undefined);
    gate.request('t', '/b.au', 2);
    assert.strictEqual(started[0].stopped, true);
});
