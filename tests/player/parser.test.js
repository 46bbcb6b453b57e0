// The script player's pure parts under Node: parameters to script, the statement parser, the
// schedule, date formatting and the display styles' timing.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const T = require('../../player/src/api.js').api;
const { applets } = require('./pagetext.js');

const golden = path.join(__dirname, '..', 'data', 'golden');

function modelOf(file) {
    const a = applets(fs.readFileSync(path.join(golden, file), 'latin1'))[0];
    return T.readModel(a.params, a);
}

// The model without what depends on where in the text a statement stood.
function plain(model) {
    return JSON.parse(JSON.stringify(model, (k, v) => (k === 'at' ? undefined : v)));
}

test('parameters: numbered pieces, marks, lists, tokens, input file', () => {
    const r = T.readParams({
        SCRIPT0: '+Headline Te+', script1: '+xt \'a+b\' ;+', Script3: '+lost+',
        Images0: '+a.gif|http://x/b.gif+', tokens0: '+headline,50,text,2+', name: 'N'
    });
    assert.equal(r.script, "Headline Text 'a+b' ;", 'pieces join until the first gap');
    assert.deepEqual(r.images, ['a.gif', 'http://x/b.gif']);
    assert.deepEqual(r.audio, []);
    assert.deepEqual(r.tokens, { headline: 50, text: 2 });
    assert.equal(r.name, 'N');
    // The read-from-file page writes one Script0 without marks.
    assert.equal(T.readParams({ Script0: "Read 'x.txt' True; " }).script, "Read 'x.txt' True; ");

    const file = T.parseInputFile("Script0=+Headline Text 'C:\\\\temp' ;+\r\nImages0=+a.gif+\r\n");
    assert.equal(T.readParams(file).script, "Headline Text 'C:\\temp' ;");
    assert.deepEqual(T.readParams(file).images, ['a.gif']);
});

test('text a browser read as Windows-1252 is mended only when it is UTF-8', () => {
    const asLatin = (text) => new TextDecoder('windows-1252').decode(Buffer.from(text, 'utf8'));
    for (const text of ['Gr\u00fc\u00dfe \u0178', 'plain', '\u20ac', 'a\u0160b \u65e5'])
        assert.equal(T.repairUtf8(asLatin(text)), text);
    assert.equal(T.repairUtf8('caf\u00e9'), 'caf\u00e9', 'real Windows-1252 text stays');
    assert.equal(T.repairUtf8('\u65e5'), '\u65e5');
});

test('golden pages: page and preview, words and tokens read the same model', () => {
    for (const name of ['blank', 'settings', 'headlines', 'events']) {
        const page = plain(modelOf(name + '.page.html'));
        const preview = plain(modelOf(name + '.preview.html'));
        assert.deepEqual(page.skipped, [], name);
        assert.deepEqual(page.headlines, preview.headlines, name);
        assert.deepEqual(page.project, preview.project, name);
        assert.deepEqual(page.events, preview.events, name);
    }
    const settings = modelOf('settings.page.html');   // tokenized
    assert.equal(settings.project.hMargin, 10);
    assert.equal(settings.project.highlightColor, 0x0000FF, 'colour word: red in the low byte');
    assert.equal(settings.project.bgAlignX, 0);
    assert.equal(settings.project.borderStyle, 3);
    assert.equal(settings.project.mode, 6);
    assert.equal(settings.project.bgOffsetY, -4);
    assert.equal(settings.names.days[1], 'Montag');
    assert.equal(settings.names.meridiems[1], 'p.m.');
    assert.equal(settings.headlines[0].text, 'Enter headline here...');

    const h = modelOf('headlines.page.html').headlines;   // words
    assert.equal(h.length, 7);
    assert.equal(h[0].text, 'Breaking: "quoted" & it\'s C:\\news &#169;\nsecond line');
    assert.deepEqual([h[0].align, h[0].color, h[0].fontStyle, h[0].days],
        [1, 0xFF0000, 3, 65]);
    assert.deepEqual([h[0].expires, h[0].commences], ['2026/12/31', '2026/01/02']);
    assert.deepEqual([h[0].url, h[0].target, h[0].status],
        ['http://example.com/news?id=1&#38;x=2', '_self', 'Read the story']);
    assert.deepEqual([h[1].type, h[1].align, h[1].image], [1, 3, 0]);
    assert.equal(h[2].block, 0);
    assert.deepEqual([h[3].type, h[3].color, h[3].days], [2, 0x808080, 62]);
    assert.equal(h[4].text, ' ');
    assert.deepEqual([h[6].url, h[6].target], ['sport.html', '_blank']);
    assert.deepEqual(h[6].events.map((e) => e.name),
        ['OnClicked', 'OnOver', 'EventClicked', 'EventOver']);

    const ev = plain(modelOf('events.page.html')).events;
    assert.deepEqual(ev.map((e) => [e.name, e.standard]), [['OnInitialize', true],
        ['OnStart', true], ['OnMouseDown', true], ['OnMouseEnter', true], ['OnKeyDown', true],
        ['OnType', true], ['OnClicked', false]]);
    assert.deepEqual(ev[0].actions, [{ kind: 'set', name: 'x', value: '0' },
        { kind: 'set', name: 'y', op: 'add', operands: ['x', '1'] },
        { kind: 'set', name: 'z', op: 'sub', operands: ['mouseX', '2'] }]);
    assert.deepEqual(ev[2].actions[0], { kind: 'action', verb: 'Script', language: 0,
        project: 'Other', body: 'Set a=1;  Set b=2;' });
    assert.deepEqual(ev[2].actions[1], { kind: 'action', verb: 'Script', language: 1,
        body: "alert('hi'); done();" });
    assert.deepEqual(ev[3].actions[1], { kind: 'action', verb: 'Output', destination: 1,
        text: "It's ${date.%H:%M}" });
    assert.deepEqual(ev[4].actions.map((a) => [a.verb, a.mode, a.audio, a.url, a.file, a.reset]),
        [['Read', undefined, undefined, undefined, 'more.txt', 0],
            ['Audio', 0, 0, undefined, undefined, undefined],
            ['Audio', 1, undefined, 'http://example.com/loop.au', undefined, undefined],
            ['Audio', 2, 0, undefined, undefined, undefined],
            ['Audio', 1, 1, undefined, undefined, undefined]]);

    // The read-from-file page: the read and the timer that repeats it.
    const input = plain(modelOf('inputfile.page.html'));
    assert.deepEqual(input.statements.map((s) => s.verb || s.name),
        ['Read', 'Timer', 'OnTimer0']);
    assert.deepEqual(input.events[0].actions.map((a) => a.verb), ['Read', 'Timer']);
});

test('statements in both forms, any mix of words and tokens', () => {
    const cases = [
        ['Set hMargin=10 ;', (m) => m.project.hMargin, 10],
        ['7 hMargin 10 ;', (m) => m.project.hMargin, 10],
        ['set HMARGIN=12;', (m) => m.project.hMargin, 12],
        ['Set mode=TypedPage ;', (m) => m.project.mode, 3],
        ['Set highlight=False ;', (m) => m.project.highlight, 0],
        ['7 bgColor 0x102030 ;', (m) => m.project.bgColor, 0x302010],
        ['Set borderStyle=1 ;7 mode FadeSingle ;', (m) => [m.project.borderStyle, m.project.mode],
            [1, 4]],
        ['50 Text \'mixed\' 1 AlignRight ;', (m) => [m.headlines[0].text, m.headlines[0].align],
            ['mixed', 2]],
        ['Headline 0 2 ;', (m) => m.headlines[0].type, 2],
        ['HEADLINE type typeline ;', (m) => m.headlines[0].type, 2],
        ["7 Month0='Januar'; 7 AM='vorm.'; ", (m) => [m.names.months[0], m.names.meridiems[0]],
            ['Januar', 'vorm.']],
        ["Headline Text 'a' 12 {1 'http://x/' '_top'; } 13 {5 0 'over'; } ;",
            (m) => [m.headlines[0].url, m.headlines[0].target, m.headlines[0].status],
            ['http://x/', '_top', 'over']],
        // Quotes the designer leaves unescaped end where the grammar says they can.
        ["Headline Text 'x' OnClicked {Internet 'http://x/it's' '_blank'; } OnOver " +
            "{Output 0 'it's mine'; } ;",
        (m) => [m.headlines[0].url, m.headlines[0].status], ["http://x/it's", "it's mine"]],
        ["Headline Text 'it\\'s \\x22so\\x22\\nnext' ;", (m) => m.headlines[0].text,
            'it\'s "so"\nnext'],
        ["Set OnStart={Pause 500; Timer 1 1000; }Set OnStop={Cursor HandCursor; }",
            (m) => m.events.map((e) => [e.name, e.actions.length]), [['OnStart', 2], ['OnStop', 1]]],
        ['7 OnStart={10 500; 2 1 1000; }', (m) => m.events[0].actions.map((a) => a.verb),
            ['Pause', 'Timer']],
        ['12 {5 0 \'Hello\'; } 51;', (m) => [m.events[0].name, m.events[0].standard],
            ['OnClicked', false]],
        ['Set OnStart={8 1 {if (a) { b(); }}; }', (m) => m.events[0].actions[0].body,
            'if (a) { b(); }'],
    ];
    for (const [script, pick, expected] of cases) {
        const m = T.parse(script, {});
        assert.deepEqual(m.skipped, [], script);
        assert.deepEqual(pick(m), expected, script);
    }
    // The page's token list decides first; words it lacks come from the built-in table.
    const remapped = T.parse("99 Text 'a' ; Headline 2 'b' ;", { headline: 99 });
    assert.deepEqual(remapped.headlines.map((h) => h.text), ['a', 'b']);
});

test('bad input is skipped, counted and never stops the rest', () => {
    const cases = [
        ["Bogus 1 2; Headline Text 'ok' ;", 1],
        ["Headline Text 'ok' Colour 5 ; Headline Text 'next' ;", 1],
        ["Headline Text 'unterminated ; Headline Text 'ok' ;", 0],
        ['Set OnStart={Pause 5; ', 1],
        ["Set hMargin=wide ; Headline Text 'ok' ;", 1],
        ['}}}; ;;; {', 4],
    ];
    for (const [script, skips] of cases) {
        const m = T.parse(script, {});
        assert.equal(m.skipped.length, skips, script);
        assert.ok(m.headlines.length <= 2, script);
    }
    assert.equal(T.parse("Bogus; Headline Text 'ok' ;", {}).headlines[0].text, 'ok');
    // Random bytes: the parser ends, quickly, with whatever it could read.
    let seed = 7;
    const rand = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
    const alphabet = "Set Headline Text 7 50 2 '{}();=\\ abc 0x12 OnStart \u00e9";
    for (let n = 0; n < 300; ++n) {
        let s = '';
        for (let i = 0; i < 200; ++i)
            s += alphabet[Math.floor(rand() * alphabet.length)];
        const m = T.parse(s, {});
        assert.ok(Array.isArray(m.headlines));
    }
});

test('schedule: day masks, commence and expiry in local time, midnight', () => {
    const h = (extra) => Object.assign({ type: 0, image: -1, days: 127, commences: '',
        expires: '' }, extra);
    const sat = new Date(2026, 11, 12, 23, 59, 59);   // a Saturday, a second to midnight
    const sun = new Date(2026, 11, 13, 0, 0, 0);
    const cases = [
        [h({}), sat, true],
        [h({ days: 65 }), sat, true],
        [h({ days: 1 }), sat, false],
        [h({ days: 1 }), sun, true],
        [h({ expires: '2026/12/12' }), sat, true],
        [h({ expires: '2026/12/12' }), sun, false],
        [h({ commences: '2026/12/13' }), sat, false],
        [h({ commences: '2026/12/13' }), sun, true],
        [h({ commences: '2026/12/13', expires: '2026/12/13' }), sun, true],
        [h({ type: 1, image: -1 }), sun, false],
        [h({ expires: 'not a date' }), sun, true],
    ];
    for (const [headline, when, shown] of cases)
        assert.equal(T.eligible(headline, when), shown, JSON.stringify([headline, when]));
    assert.equal(T.msToMidnight(sat), 1000);

    const list = [0, 1, 2, 3, 4, 5].map((i) => h({ text: String(i) }));
    let s = 1;
    const rnd = () => ((s = (s * 48271) % 2147483647) / 2147483647);
    const picked = T.chooseHeadlines(list, sun, 3, rnd);
    assert.equal(picked.length, 3);
    assert.deepEqual(picked.map((x) => +x.text), picked.map((x) => +x.text).sort(),
        'the chosen keep their order');
    assert.equal(T.chooseHeadlines(list, sun, 0).length, 6);
    assert.equal(T.chooseHeadlines(list, sun, 10).length, 6);
});

test('dynamic text: patterns with the configured names, GMT', () => {
    const d = new Date(2026, 0, 5, 13, 7, 9);   // Monday
    const names = { days: ['So', 'Mo', 'Di', 'Mi', 'Do', 'Fr', 'Sa'],
        months: ['Januar', 'Februar', 'M\u00e4rz', 'April', 'Mai', 'Juni', 'Juli', 'August',
            'September', 'Oktober', 'November', 'Dezember'], meridiems: ['vorm.', 'nachm.'] };
    const cases = [
        ['${date.%A}', 'Mo'], ['${date.%w}', '1'], ['${date.%I:%M %p}', '01:07 nachm.'],
        ['${date.%H:%M}', '13:07'], ['${date.%y/%m/%d}', '26/01/05'], ['${date.%Y}', '2026'],
        ['${date.%B}', 'Januar'], ['${date.%S}', '09'], ['a ${date.%d} b %d', 'a 05 b %d'],
        ['${date.%g}', d.toUTCString()], ['${date.100%%}', '100%'], ['${nodate}', '${nodate}'],
    ];
    for (const [text, expected] of cases)
        assert.equal(T.expandText(text, d, names), expected, text);
    assert.equal(T.expandText('${date.%I %p}', new Date(2026, 0, 5, 0, 30)), '12 AM');
});

const timing = Object.assign({}, T.PROJECT_DEFAULTS, {
    scrollRate: 10, linePause: 100, blockPause: 500, pagePause: 1000, fadeRate: 200,
    typePause: 50, lineSpacing: 0, blockSpacing: 10 });

function topLine(style) {
    const f = style.frame([4, 4, 4, 4]).filter((p) => p.y >= 0).sort((a, b) => a.y - b.y);
    return f.length ? [f[0].line, f[0].y] : null;
}

test('scroll styles: pauses at the top, elapsed time not frames', () => {
    // Four lines of 20 px, the third starts a block; a view of 50 px.
    const layout = T.arrange([20, 20, 20, 20], [1, 0, 1, 0], timing);
    assert.deepEqual(layout.lines.map((l) => l.y), [0, 20, 50, 70]);
    const s = T.createStyle(T.MODE.SMOOTH, layout, 50, timing);
    const seq = [
        [0, [0, 0]],       // the first line waits its block pause at the top
        [499, [0, 0]],
        [501, [0, 0]],     // 1 ms into the motion: not yet a pixel
        [510, [1, 19]],    // one pixel up
        [700, [1, 0]],     // 20 px at 10 ms each: line 1 at the top, its line pause begins
        [800, [1, 0]],
        [900, [2, 20]],
        [1100, [2, 0]],    // 30 px later: a block's first line, its block pause
        [1599, [2, 0]],
        [1610, [3, 19]],
    ];
    let now = 0;
    for (const [at, expected] of seq) {
        s.advance(at - now);
        now = at;
        assert.deepEqual(topLine(s), expected, 'at ' + at);
    }
    // One stalled frame of 3 s and 3000 frames of 1 ms end in the same place.
    const a = T.createStyle(T.MODE.SMOOTH, layout, 50, timing);
    const b = T.createStyle(T.MODE.SMOOTH, layout, 50, timing);
    a.advance(3000);
    for (let i = 0; i < 3000; ++i)
        b.advance(1);
    assert.deepEqual(a.frame(), b.frame());
    // 144 Hz and 30 Hz frames over 20 s.
    const c = T.createStyle(T.MODE.SMOOTH, layout, 50, timing);
    const d = T.createStyle(T.MODE.SMOOTH, layout, 50, timing);
    for (let t = 0; t < 20000; t += 1000 / 144)
        c.advance(1000 / 144);
    for (let t = 0; t < 20000; t += 1000 / 30)
        d.advance(1000 / 30);
    assert.deepEqual(topLine(c), topLine(d));

    // Steps go a line at a time, both ways, round the cycle.
    const e = T.createStyle(T.MODE.SMOOTH, layout, 50, timing);
    const tops = [];
    for (const dir of [1, 1, 1, 1, -1, -1]) {
        e.step(dir);
        tops.push(topLine(e)[0]);
    }
    assert.deepEqual(tops, [1, 2, 3, 0, 3, 2]);
});

test('scroll variants: typing as lines enter, fading at the edges', () => {
    const layout = T.arrange([20, 20], [1, 1], timing);
    const typed = T.createStyle(T.MODE.TYPED, layout, 50, timing);
    // Line 1 enters the 50 px view when line 0 has moved 20 px above... it is in view from
    // the start (y 30), so it shows whole; line 0 likewise.
    assert.deepEqual(typed.frame([4, 4]).map((p) => p.chars), [4, 4]);
    typed.advance(500 + 10 * 40);   // line 0 out, a new cycle's line 0 enters at the bottom
    const entering = typed.frame([4, 4]).find((p) => p.y > 30);
    assert.ok(entering && entering.chars >= 1 && entering.chars < 4,
        JSON.stringify(typed.frame([4, 4])));
    typed.advance(200);
    assert.equal(typed.frame([4, 4]).find((p) => p.line === entering.line).chars, 4);

    const out = T.createStyle(T.MODE.SMOOTH_OUT, layout, 50, timing);
    out.advance(500 + 10 * 10);   // 10 px up: line 0 half out at the top
    assert.equal(out.frame().find((p) => p.line === 0).opacity, 0.5);
    const fadeIn = T.createStyle(T.MODE.SMOOTH_IN, T.arrange([20, 20, 20], [1, 1, 1], timing),
        50, timing);
    fadeIn.advance(500 + 150);   // 15 px up: the third line's top 5 px into the view
    assert.equal(fadeIn.frame().find((p) => p.line === 2).opacity, 0.25);
    assert.equal(fadeIn.frame().find((p) => p.line === 1).opacity, 1);
});

test('page and single styles: fade and type sequences', () => {
    // Blocks of 20, 40 and 20 px in a 50 px view: pages [0], [1,2], [3] (spacing 10).
    const layout = T.arrange([20, 20, 20, 20], [1, 1, 0, 1], timing);
    const fade = T.createStyle(T.MODE.FADE_PAGE, layout, 50, timing);
    const pages = [];
    const opacity = (st) => st.frame()[0].opacity;
    assert.equal(opacity(fade), 0);
    fade.advance(100);
    assert.equal(opacity(fade), 0.5);
    fade.advance(100);
    assert.equal(opacity(fade), 1);
    fade.advance(1000);   // hold
    assert.equal(opacity(fade), 1);
    fade.advance(100);
    assert.equal(opacity(fade), 0.5);
    for (let i = 0; i < 4; ++i) {
        pages.push(fade.frame().map((p) => [p.line, p.y]));
        fade.advance(1400);
    }
    assert.deepEqual(pages, [[[0, 0]], [[1, 0], [2, 20]], [[3, 0]], [[0, 0]]]);

    const single = T.createStyle(T.MODE.FADE_SINGLE, layout, 50, timing);
    single.advance(200);
    assert.deepEqual(single.frame().map((p) => p.line), [0]);
    single.advance(200 + 500 + 200);   // in, block pause, out
    assert.deepEqual(single.frame().map((p) => p.line), [1, 2]);

    // Typed page: a line types a character per typed pause, the next waits the line pause.
    const typed = T.createStyle(T.MODE.TYPED_PAGE, layout, 50, timing, [4, 4, 4, 4]);
    typed.step(1);   // the page of lines 1 and 2, shown whole
    assert.deepEqual(typed.frame().map((p) => p.chars), [4, 4]);
    const fresh = T.createStyle(T.MODE.TYPED_PAGE, T.arrange([20, 20], [1, 0], timing), 50,
        timing, [4, 4]);
    const at = (ms) => { fresh.advance(ms); return fresh.frame().map((p) => p.chars); };
    assert.deepEqual(at(0), [1]);
    assert.deepEqual(at(100), [3]);
    assert.deepEqual(at(100), [4]);          // 200 ms: typed; the line pause runs
    assert.deepEqual(at(100), [4, 1]);       // 300 ms: the second line starts
    assert.deepEqual(at(200), [4, 4]);
    assert.deepEqual(at(1000), [1]);         // after the page pause: the next page types
});

test('calm display for reduced motion is one block at a time with a short fade', () => {
    const q = T.calmParams(timing);
    assert.ok(q.fadeRate <= 150);
    const s = T.createStyle(T.MODE.FADE_SINGLE, T.arrange([20, 20], [1, 1], q), 50, q);
    assert.deepEqual(s.frame().map((p) => p.line), [0]);
});
