// The statement parser on hostile and unusual input (issue 20, faults 7 and 8) and the escapes
// of quoted texts (issue 18). It imports the parser module directly; TICKORA_PARSER may name
// another build of the player (one with the same pure API) to compare against.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');

const P = process.env.TICKORA_PARSER ? require(process.env.TICKORA_PARSER)
    : require('../../player/src/parser.js');

// What the generator writes for a text between quotes (issue 18): a line break as \n, no
// carriage returns, " as \x22, ' as \', and a backslash that would start an escape or stands
// before the closing quote as \x5c.
function escape(text) {
    let out = '';
    for (let i = 0; i < text.length; ++i) {
        const c = text[i], rest = text.slice(i + 1);
        if (c === '\n') out += '\\n';
        else if (c === '\r') continue;
        else if (c === '"') out += '\\x22';
        else if (c === "'") out += "\\'";
        else if (c === '\\' && (rest === '' || /^(n|'|x[0-9a-fA-F]{2})/.test(rest))) out += '\\x5c';
        else out += c;
    }
    return out;
}

const AWKWARD = [
    'plain', '', ' ', "it's", "'", "''", '"quoted"', 'a\\b', 'ends in \\', '\\', '\\\\',
    "\\'", '\\n is not a line break', '\\x41 stays', 'C:\\new\\x', 'braces { } and }{',
    'semi; colon;', "'; Update; Headline Text 'x", 'two\nlines', 'crlf\r\nline', '}', '{',
    "a ' b ' c", 'x22 \\x2', 'tab\there', 'é ü ©', '${date.%H}'
];

test('escapes: every quoted text reads back as typed', () => {
    for (const typed of AWKWARD) {
        const want = typed.replace(/\r/g, '');
        const q = "'" + escape(typed) + "'";
        const m = P.parse(
            'Headline Text ' + q + ' Font ' + q + ' OnClicked {Internet ' + q + ' ' + q + ';} ' +
            'OnOver {Output 0 ' + q + ';}; ' +
            'Set Day1=' + q + '; Set OnStart={Output 1 ' + q + '; Read ' + q + ' 1; ' +
            'Script 0 ' + q + ' {x}; Call ' + q + ';}; Update;');
        const why = JSON.stringify(typed);
        assert.deepEqual(m.skipped, [], why);
        const h = m.headlines[0];
        assert.equal(h.text, want, 'headline text ' + why);
        assert.equal(h.font, want, 'font ' + why);
        assert.equal(h.url, want, 'link ' + why);
        assert.equal(h.target, want, 'target ' + why);
        assert.equal(h.status, want, 'status ' + why);
        assert.equal(m.names.days[1], want, 'day name ' + why);
        const start = m.events.find((e) => e.name === 'OnStart').actions;
        assert.equal(start[0].text, want, 'output ' + why);
        assert.equal(start[1].file, want, 'read ' + why);
        assert.equal(start[2].project, want, 'script project ' + why);
        assert.deepEqual(start[3].args, [want], 'call ' + why);
    }
});

test('escapes: \\xHH for any two hex digits; an unknown escape keeps its backslash', () => {
    const m = P.parse("Headline Text 'A\\x41\\x7e\\x5C\\x3b\\x7B\\xzz\\q\\\\ \\x4'; Update;");
    assert.equal(m.headlines[0].text, 'AA~\\;{\\xzz\\q\\\\ \\x4');
    // Pages written before these escapes: a backslash before anything else stays.
    const old = P.parse("Headline Text 'C:\\dir\\file.txt' ; Set OnStart={Output 0 'a\\b';};");
    assert.equal(old.headlines[0].text, 'C:\\dir\\file.txt');
    assert.equal(old.events[0].actions[0].text, 'a\\b');
    // ... and before a closing quote, in the texts of actions, which had no escapes.
    const trailing = P.parse("Set OnStart={Internet 'http://example.com/\\' '_blank'; " +
        "Output 0 'C:\\dir\\';};");
    assert.deepEqual(trailing.skipped, []);
    const [link, out] = trailing.events[0].actions;
    assert.deepEqual([link.url, link.target, out.text], ['http://example.com/\\', '_blank', 'C:\\dir\\']);
});

// Fault 8: one item the parser cannot read costs that item, not the headline.
test('fault 8: a headline keeps everything but the item it cannot read', () => {
    const m = P.parse("Headline Type 0 Text 'kept' Wobble 3 Color 0x00FF00 Align x Block 0; " +
        "Headline Text 'second' FontSize 'big' Days 5 Frob 'q' ; Headline Text 'third' Image ; " +
        'Update;');
    assert.deepEqual(m.headlines.map((h) => h.text), ['kept', 'second', 'third']);
    assert.equal(m.headlines[0].color, 0x00FF00);
    assert.equal(m.headlines[0].block, 0);
    assert.equal(m.headlines[0].align, 0, 'the unreadable align keeps its default');
    assert.equal(m.headlines[1].days, 5);
    assert.equal(m.headlines[1].fontSize, 11);
    assert.equal(m.skipped.length, 5, JSON.stringify(m.skipped));
});

test('fault 8: a headline from older files gets its link from EventClicked and EventOver', () => {
    const m = P.parse("Headline Text 'old' Set EventClicked={Internet 'a.html' '_top';} " +
        "EventOver {Output 0 'Status';} ; Headline Text 'new' OnClicked {Internet 'b.html' " +
        "'_self';} EventClicked {Internet 'c.html' '_blank';} ; Update;");
    assert.deepEqual(m.skipped, []);
    const [old, both] = m.headlines;
    assert.deepEqual([old.text, old.url, old.target, old.status], ['old', 'a.html', '_top', 'Status']);
    assert.deepEqual([both.url, both.target], ['b.html', '_self'], 'OnClicked comes first');
    if (P.headlineEvent) {
        assert.equal(P.headlineEvent(old, 'OnClicked')[0].url, 'a.html');
        assert.equal(P.headlineEvent(old, 'OnOver')[0].text, 'Status');
        assert.equal(P.headlineEvent(both, 'OnClicked')[0].url, 'b.html');
    }
});

// Fault 7: how much work the parser does, counted as calls of the string methods a scan makes
// (no clock: the bench measures time). Doubling the input must not much more than double it.
function work(text) {
    const names = ['charAt', 'charCodeAt', 'indexOf', 'slice', 'substring', 'substr'];
    const saved = names.map((n) => String.prototype[n]);
    let calls = 0;
    names.forEach((n, k) => {
        String.prototype[n] = function (...a) { ++calls; return saved[k].apply(this, a); };
    });
    let model;
    try {
        model = P.parse(text);
    } finally {
        names.forEach((n, k) => { String.prototype[n] = saved[k]; });
    }
    return { calls, model };
}

const HOSTILE = {
    'unclosed blocks': (n) => 'Set OnStart={'.repeat(n),
    'deep nesting, closed': (n) => 'Set OnStart={'.repeat(n) + 'Update;' + '};'.repeat(n),
    'unclosed quotes': (n) => "Set OnStart={Output 0 'a;b ".repeat(n),
    'quotes no rule closes': (n) => "Output 0 'x'x ".repeat(n),
    'headline texts': (n) => "Headline Text 'a' b' Font 'c".repeat(n),
    'unclosed script blocks': (n) => "Script 1 {".repeat(n) + 'x',
    'stray closers': (n) => "}; Headline Text '}' }".repeat(n)
};

test('fault 7: the parser\'s work grows linearly on hostile input', () => {
    for (const [name, make] of Object.entries(HOSTILE)) {
        const small = work(make(2000)), large = work(make(4000));
        const ratio = large.calls / Math.max(1, small.calls);
        assert.ok(ratio < 2.5, name + ': doubling the input multiplied the work by ' +
            ratio.toFixed(2) + ' (' + small.calls + ' -> ' + large.calls + ')');
    }
});

test('fault 7: blocks nested too deep are skipped, without exhausting the stack', () => {
    const deep = P.parse('Set OnStart={'.repeat(100000));
    assert.ok(deep.skipped.length >= 1 && deep.skipped.length < 100);
    const nested = P.parse('Set OnStart={'.repeat(40) + "Output 0 'x';" + '};'.repeat(40) +
        "Headline Text 'after'; Update;");
    let depth = 0;
    for (let ev = nested.events[0]; ev; ev = ev.actions.find((a) => a.kind === 'event')) ++depth;
    assert.ok(depth <= 33, 'nesting kept: ' + depth);
    assert.ok(nested.skipped.some((s) => /nested too deep/.test(s.why)));
    const shallow = P.parse('Set OnStart={'.repeat(5) + "Output 0 'x';" + '};'.repeat(5));
    assert.deepEqual(shallow.skipped, []);
});
