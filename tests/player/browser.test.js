// The script player in headless Chromium: finding the tickers, each display style's sequence,
// the schedule around midnight, drawing (borders, images, highlight), the visitor's controls,
// reduced motion and safety. Time is the test's own clock; nothing sleeps.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const { Browser } = require('./chromium.js');
const { clockScript, Site } = require('./browserfixture.js');

let browser;
let site;

test.before(async () => {
    browser = await Browser.launch();
    site = new Site();
    // Two small images: one colour, and left half red, right half blue.
    fs.writeFileSync(path.join(site.dir, 'red.svg'), '<svg xmlns="http://www.w3.org/2000/svg" ' +
        'width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>');
    fs.writeFileSync(path.join(site.dir, 'halves.svg'), '<svg xmlns="http://www.w3.org/2000/svg" ' +
        'width="10" height="10"><rect width="5" height="10" fill="#ff0000"/>' +
        '<rect x="5" width="5" height="10" fill="#0000ff"/></svg>');
});

test.after(async () => {
    if (browser)
        await browser.close();
    if (site)
        site.remove();
});

async function open(options, page = {}) {
    const p = await browser.newPage({ beforeLoad: clockScript(page.start || '2026-12-14T10:00:00'),
        reducedMotion: page.reducedMotion, width: page.width, height: page.height });
    await p.goto(site.page(options));
    await p.eval('document.fonts.ready.then(() => true)');
    await p.eval('TickoraClock.advance(16)');
    return p;
}

const advance = (p, ms, step) => p.eval(`TickoraClock.advance(${ms}, ${step || 16})`);
const shown = (p, i = 0) => p.eval(`Tickora.players[${i}].visibleHeadlines()`);
const topIndex = async (p, i = 0) => {
    const v = (await shown(p, i)).filter((h) => h.y >= 0).sort((a, b) => a.y - b.y);
    return v.length ? v[0].index : -1;
};

// Line headlines are 10 px high whatever the fonts: positions can be checked exactly.
const rules = (n, block = false) => Array.from({ length: n }, (_, i) =>
    `Headline Type TypeLine Color 0x0000${(i + 1).toString(16).padStart(2, '0')}` +
    (block || i === 0 ? '' : ' Block False') + ' ;').join('');
const quiet = 'Set borderStyle=BorderNone ;Set borderSize=0 ;Set hMargin=0 ;';

test('finds every ticker, hides the Java message, survives a second load', async () => {
    const p = await browser.newPage({ beforeLoad: clockScript('2026-12-14T10:00:00') });
    const url = site.write('two.html', [
        '<html><body>',
        '<applet code="tickora.CLASS" width=200 height=60><param name="NAME" value="One">',
        '<param name=script0 value="+Headline Text \'first\' ;+"><p id=m1>No Java</p></applet>',
        '<APPLET CODE=Tickora WIDTH=120 HEIGHT=40><PARAM NAME=name VALUE="Two">',
        '<PARAM NAME=Script0 VALUE="+Headline Text \'second\' ;+"></APPLET>',
        '<APPLET CODE=Other.class WIDTH=10 HEIGHT=10><PARAM NAME=Script0 VALUE="x"></APPLET>',
        '<script src="Tickora.js"></script><script src="Tickora.js"></script>',
        '</body></html>'].join('\n'));
    await p.goto(url);
    const info = await p.eval(`({
        count: Tickora.players.length,
        names: Tickora.players.map((x) => x.name),
        boxes: Array.from(document.querySelectorAll('.tickora')).map((b) => {
            const r = b.getBoundingClientRect();
            return [r.width, r.height, b.getAttribute('role'), b.getAttribute('aria-label')];
        }),
        message: document.getElementById('m1').getBoundingClientRect().height,
        byName: Tickora.get('Two').visibleHeadlines()[0].text
    })`);
    assert.equal(info.count, 2);
    assert.deepEqual(info.names, ['One', 'Two']);
    assert.deepEqual(info.boxes, [[200, 60, 'region', 'One'], [120, 40, 'region', 'Two']]);
    assert.equal(info.message, 0, 'the message for browsers without Java is hidden');
    assert.equal(info.byName, 'second');
    // A ticker added later starts through the API, once.
    const later = await p.eval(`(() => {
        const a = document.createElement('applet');
        a.setAttribute('code', 'Tickora.class');
        a.setAttribute('width', '100'); a.setAttribute('height', '30');
        a.innerHTML = '<param name=name value=Late><param name=Script0 value="+Headline Text \\'x\\' ;+">';
        document.body.appendChild(a);
        const first = Tickora.start(a);
        return [!!first, Tickora.start(a), Tickora.players.length];
    })()`);
    assert.deepEqual(later, [true, null, 3]);
    await p.close();
});

test('smooth scroll: line and block pauses, one pixel per scroll-rate milliseconds', async () => {
    const p = await open({ height: 30, script: quiet + 'Set scrollRate=10 ;Set linePause=100 ;' +
        'Set blockPause=500 ;Set blockSpacing=0 ;' + rules(3) + rules(1, true) + 'Update;' });
    const y = async (i) => (await shown(p)).find((h) => h.index === i);
    assert.equal((await y(0)).y, 0);
    await advance(p, 500 + 50);           // the block pause, then 5 px
    assert.equal((await y(0)).y, -5);
    assert.equal(await p.eval(
        "document.querySelectorAll('.tickora-line')[0].style.transform"), 'translateY(-5px)');
    await advance(p, 50);                 // line 1 at the top: its line pause
    assert.equal((await y(1)).y, 0);
    await advance(p, 99);
    assert.equal((await y(1)).y, 0);
    await advance(p, 100 + 100);          // line 2 at the top, then its pause
    assert.equal(await topIndex(p), 2);
    await advance(p, 100 + 100);          // line 3 starts a block
    assert.equal(await topIndex(p), 3);
    await advance(p, 400);
    assert.equal((await y(3)).y, 0);
    // A stalled frame moves as far as many small ones.
    await advance(p, 3000, 3000);
    const stalled = await shown(p);
    const q = await open({ height: 30, script: quiet + 'Set scrollRate=10 ;Set linePause=100 ;' +
        'Set blockPause=500 ;Set blockSpacing=0 ;' + rules(3) + rules(1, true) + 'Update;' });
    await advance(q, 500 + 50 + 50 + 99 + 200 + 200 + 400 + 3000, 7);
    assert.deepEqual(await shown(q), stalled);
    await p.close();
    await q.close();
});

test('each display style shows the expected headline at chosen times', async () => {
    const timings = quiet + 'Set scrollRate=10 ;Set linePause=100 ;Set blockPause=300 ;' +
        'Set pagePause=1000 ;Set fadeRate=200 ;Set typePause=50 ;Set blockSpacing=0 ;';
    const texts = "Headline Text 'aaaa' ;Headline Text 'bbbb' ;Headline Text 'cccc' ;";
    const cases = [
        // mode, [milliseconds advanced, expected [index, opacity, chars] of the first shown];
        // the ticker is one line high, so every page holds one headline
        ['FadePage', [[0, [0, 0, -1]], [100, [0, 0.5, -1]], [100, [0, 1, -1]],
            [1000 + 200, [1, 0, -1]], [1400 + 100, [2, 0.5, -1]]]],
        ['FadeSingle', [[200, [0, 1, -1]], [300 + 200, [1, 0, -1]], [100, [1, 0.5, -1]]]],
        ['TypedSingle', [[0, [0, 1, 1]], [100, [0, 1, 3]], [100, [0, 1, 4]],
            [300, [1, 1, 1]]]],
        ['TypedPage', [[0, [0, 1, 1]], [150, [0, 1, 4]], [1050, [1, 1, 1]]]],
        ['TypedScroll', [[0, [0, 1, 4]]]],
        ['SmoothScrollFadeOut', [[300, [0, 1, -1]]]],
    ];
    for (const [mode, steps] of cases) {
        const p = await open({ height: 20, script: timings + `Set mode=${mode} ;` + texts +
            'Update;' });
        for (const [ms, [index, opacity, chars]] of steps) {
            await advance(p, ms, 10);
            const first = (await shown(p))[0];
            assert.deepEqual([first.index, Math.round(first.opacity * 100) / 100, first.chars],
                [index, opacity, chars], `${mode} after ${ms}`);
        }
        await p.close();
    }
    // Typed page: the second line waits for the first and the line pause.
    const p = await open({ height: 60, script: timings + 'Set mode=TypedPage ;' +
        "Headline Text 'ab' ;Headline Text 'cd' Block False ;Update;" });
    await advance(p, 100 + 100, 10);
    assert.deepEqual((await shown(p)).map((h) => [h.index, h.chars]), [[0, 2], [1, 1]]);
    assert.equal(await p.eval("document.querySelectorAll('.tickora-line')[1].textContent"), 'cd',
        'typed letters stay in the text for screen readers and layout');
    assert.equal(await p.eval("document.querySelectorAll('.tickora-line')[1]" +
        ".getAttribute('aria-label')"), 'cd');
    await p.close();
});

test('random headlines: a new choice each cycle, following the last one in', async () => {
    const p = await open({ height: 40, script: quiet + 'Set random=2 ;Set scrollRate=10 ;' +
        'Set linePause=0 ;Set blockPause=0 ;Set blockSpacing=0 ;' + rules(5) + 'Update;' });
    const sample = () => p.eval(`Array.from(document.querySelectorAll('.tickora-line'))
        .filter((e) => !e.hasAttribute('hidden'))
        .map((e) => [e, +/-?\\d+/.exec(e.style.transform)[0]])`.replace('[e,', '[e.__id ||' +
        ' (e.__id = Math.random()),'));
    let before = await sample();
    const chosen = new Set();
    for (let i = 0; i < 200; ++i) {
        await advance(p, 16);
        const now = await sample();
        for (const [id, y] of now) {
            const was = before.find((b) => b[0] === id);
            if (was)
                assert.ok(Math.abs(was[1] - y) <= 2, `a line jumped from ${was[1]} to ${y}`);
            else
                assert.ok(y >= 40 - 12, `a new line appeared at ${y}, not at the bottom`);
        }
        (await p.eval('Tickora.players[0].shown.map((h) => h.color)')).forEach((c) =>
            chosen.add(c));
        before = now;
    }
    assert.ok(chosen.size > 2, 'different headlines chosen over the cycles');
    await p.close();
});

test('schedule: midnight, commence and expiry dates, day masks', async () => {
    // Saturday 12 December 2026, ten seconds before midnight.
    const script = quiet + 'Set mode=FadeSingle ;Set fadeRate=0 ;' +
        "Headline Text 'saturday' Days 64 ;Headline Text 'sunday' Days 1 ;" +
        "Headline Text 'until saturday' Expires '2026/12/12' ;" +
        "Headline Text 'from sunday' Commences '2026/12/13' ;Update;";
    const p = await open({ script }, { start: '2026-12-12T23:59:50' });
    const texts = () => p.eval('Tickora.players[0].shown.map((h) => h.text)');
    assert.deepEqual(await texts(), ['saturday', 'until saturday']);
    await advance(p, 20000, 100);
    assert.deepEqual(await texts(), ['sunday', 'from sunday']);
    await p.close();
});

async function pixel(p, x, y) {
    const img = await p.pixels({ x, y, width: 1, height: 1 });
    return img.data.slice(0, 3);
}

const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 8);

test('drawing: border styles, frame, background image modes, highlight', async () => {
    const base = 'Set hMargin=0 ;Set bgColor=0x204060 ;Set borderSize=4 ;Set borderSmooth=False ;' +
        'Set borderTopColor=0xFFFFFF ;Set borderMidColor=0x808080 ;Set borderBotColor=0x000000 ;';
    const cases = [
        // border style, [x, y, expected colour] in page pixels (the ticker's corner at 8,8)
        ['BorderNone ;Set borderSize=0', [[8, 8, [0x20, 0x40, 0x60]]]],
        ['BorderFlat', [[9, 9, [0x80, 0x80, 0x80]], [8 + 99, 8 + 49, [0x80, 0x80, 0x80]],
            [8 + 50, 8 + 25, [0x20, 0x40, 0x60]]]],
        ['BorderBevel', [[9, 20, [255, 255, 255]], [8 + 98, 20, [0, 0, 0]]]],
        ['BorderPoint', [[9, 20, [0, 0, 0]], [8 + 98, 20, [255, 255, 255]]]],
    ];
    for (const [style, checks] of cases) {
        const p = await open({ width: 100, height: 50, script: base +
            `Set borderStyle=${style} ;Headline Text ' ' ;Update;` });
        for (const [x, y, colour] of checks)
            assert.ok(near(await pixel(p, x, y), colour),
                `${style} at ${x},${y}: ${await pixel(p, x, y)}`);
        await p.close();
    }
    const framed = await open({ width: 100, height: 50, script: 'Set frameSize=2 ;' +
        'Set frameColor=0x00FF00 ;Set borderStyle=BorderNone ;Set borderSize=0 ;' +
        "Headline Text ' ' ;Update;" });
    assert.ok(near(await pixel(framed, 9, 30), [0, 255, 0]));
    assert.ok(near(await pixel(framed, 11, 30), [0x88, 0xBD, 0x88]));
    await framed.close();

    const images = [
        // style words, pixels inside the 100 x 50 view and what they show
        ['Set bgStyle=ImageTile', [[12, 2, [255, 0, 0]], [17, 2, [0, 0, 255]], [92, 42, [255, 0, 0]]]],
        ['Set bgStyle=ImageScale', [[20, 25, [255, 0, 0]], [80, 25, [0, 0, 255]]]],
        ['Set bgAlignX=AlignLeft ;Set bgAlignY=AlignTop ;Set bgOffsetX=3', [[4, 2, [255, 0, 0]],
            [9, 2, [0, 0, 255]], [1, 2, [0x88, 0xBD, 0x88]], [50, 25, [0x88, 0xBD, 0x88]]]],
        ['Set bgOffsetY=0', [[47, 25, [255, 0, 0]], [52, 25, [0, 0, 255]],
            [5, 5, [0x88, 0xBD, 0x88]]]],
    ];
    for (const [words, checks] of images) {
        const p = await open({ width: 100, height: 50, images: ['halves.svg'], script:
            quiet + `Set bgImage=0 ;${words} ;Headline Text ' ' ;Update;` });
        await p.eval('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
        for (const [x, y, colour] of checks)
            assert.ok(near(await pixel(p, 8 + x, 8 + y), colour),
                `${words} at ${x},${y}: ${await pixel(p, 8 + x, 8 + y)}`);
        await p.close();
    }
    // The foreground image lies over the headlines.
    const fg = await open({ width: 100, height: 50, images: ['red.svg'], script: quiet +
        'Set fgImage=0 ;Set fgStyle=ImageScale ;Headline Text \'text\' ;Update;' });
    assert.ok(near(await pixel(fg, 30, 20), [255, 0, 0]));
    await fg.close();

    // A linked headline takes the highlight colour under the pointer; an unlinked one never.
    const hl = await open({ width: 200, height: 50, script: quiet + 'Set highlightColor=0xFF0000 ;' +
        "Headline Text 'linked' Color 0x000000 OnClicked {Internet 'x.html' '_self'; } ;Update;" });
    const colour = () => hl.eval("getComputedStyle(document.querySelector('.tickora-line a')).color");
    assert.equal(await colour(), 'rgb(0, 0, 0)');
    await hl.mouse('mouseMoved', 20, 14);
    assert.equal(await colour(), 'rgb(255, 0, 0)');
    await hl.close();
});

test('visitor controls: hover, focus, pause control, arrow keys, scroll buttons', async () => {
    const script = quiet + 'Set scrollRate=10 ;Set linePause=0 ;Set blockPause=0 ;' +
        'Set blockSpacing=0 ;Set scrollButtons=True ;Set scrollUpX=80 ;Set scrollUpY=2 ;' +
        'Set scrollDownX=80 ;Set scrollDownY=20 ;Set scrollSize=12 ;' +
        rules(6) + "Headline Text 'link' OnClicked {Internet 'next.html' '_self'; } ;Update;";
    const p = await open({ width: 100, height: 40, script });
    const y0 = async () => (await shown(p)).find((h) => h.index === 0);
    await advance(p, 50);
    const moving = (await y0()).y;
    assert.ok(moving < 0);
    // The pointer over the ticker holds it.
    await p.mouse('mouseMoved', 20, 20);
    await advance(p, 500);
    assert.equal((await y0()).y, moving);
    assert.equal(await p.eval('TickoraClock.pendingFrames()'), 0, 'no frames while paused');
    await p.mouse('mouseMoved', 400, 400);
    await advance(p, 50);
    assert.ok((await y0()).y < moving);

    // The pause control: out of sight until hover or focus, then a real button.
    const control = await p.eval(`(() => {
        const b = document.querySelector('.tickora-pause');
        const hidden = getComputedStyle(b).opacity;
        b.focus();
        return [hidden, getComputedStyle(b).opacity, b.getAttribute('aria-pressed'),
            document.activeElement === b];
    })()`);
    assert.deepEqual(control, ['0', '1', 'false', true]);
    await p.key('Enter', 'Enter', 13);
    assert.equal(await p.eval("document.querySelector('.tickora-pause')" +
        ".getAttribute('aria-pressed')"), 'true');
    await p.eval('document.activeElement.blur()');
    const held = (await y0()) && (await y0()).y;
    await advance(p, 500);
    assert.equal(((await y0()) || {}).y, held, 'paused by the control');
    await p.eval("document.querySelector('.tickora-pause').click()");
    assert.equal(await p.eval("document.querySelector('.tickora-pause').textContent"), 'Pause');

    // Keyboard focus inside holds it too; the arrow keys step a line.
    const before = await topIndex(p);
    await p.eval("document.querySelector('.tickora-down').focus()");
    await p.key('ArrowDown', 'ArrowDown', 40);
    const after = await topIndex(p);
    assert.equal(after, (before + 1) % 7);
    await advance(p, 1000);
    assert.equal(await topIndex(p), after);
    await p.key('ArrowUp', 'ArrowUp', 38);
    assert.equal(await topIndex(p), before);
    // The scroll buttons at the page's coordinates, in its colour and size.
    const btn = await p.eval(`(() => {
        const r = document.querySelector('.tickora-down').getBoundingClientRect();
        return [r.left - document.querySelector('.tickora').getBoundingClientRect().left,
            r.top - document.querySelector('.tickora').getBoundingClientRect().top, r.width,
            document.querySelector('.tickora-down path').getAttribute('fill')];
    })()`);
    assert.deepEqual(btn, [80, 20, 12, '#00ff00']);
    await p.eval("document.querySelector('.tickora-down').click()");
    assert.equal(await topIndex(p), (before + 1) % 7);

    // API for a page's own controls.
    await p.eval('document.activeElement.blur()');
    await p.eval("Tickora.get('Ticker').pause()");
    const frozen = await shown(p);
    await advance(p, 800);
    assert.deepEqual(await shown(p), frozen);
    await p.eval("Tickora.get('Ticker').next()");
    assert.equal(await topIndex(p), (before + 2) % 7);
    await p.eval("Tickora.get('Ticker').previous(); Tickora.get('Ticker').play()");
    assert.equal(await topIndex(p), (before + 1) % 7);
    await p.close();
});

test('off screen and in a hidden tab no frames are scheduled; it resumes where it was',
    async () => {
        const p = await open({ height: 40, script: quiet + rules(4) + 'Update;',
            after: '<div style="height:3000px"></div>' });
        assert.equal(await p.eval('TickoraClock.pendingFrames()'), 1);
        await p.eval('scrollTo(0, 2000)');
        await p.eval('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
        await advance(p, 50);
        assert.equal(await p.eval('TickoraClock.pendingFrames()'), 0);
        const where = await shown(p);
        await advance(p, 5000);
        await p.eval('scrollTo(0, 0)');
        await p.eval('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
        assert.equal(await p.eval('TickoraClock.pendingFrames()'), 1);
        await advance(p, 16);
        assert.deepEqual((await shown(p)).map((h) => h.index), where.map((h) => h.index));
        await p.close();
    });

test('reduced motion: one block at a time, nothing scrolls, arrow keys step', async () => {
    const p = await open({ height: 60, script: quiet + 'Set mode=TypedScroll ;' +
        "Headline Text 'one' ;Headline Text 'two' ;Headline Text 'three' ;Update;" },
    { reducedMotion: true });
    await advance(p, 300);
    let v = await shown(p);
    assert.deepEqual(v.map((h) => [h.index, h.y, h.chars]), [[0, 0, -1]]);
    await p.eval("document.querySelector('.tickora').dispatchEvent(new KeyboardEvent('keydown'," +
        " { key: 'ArrowDown', bubbles: true }))");
    v = await shown(p);
    assert.deepEqual(v.map((h) => [h.index, h.y]), [[1, 0]]);
    await p.close();
});

test('links: safe addresses only, new windows without opener, reachable by keyboard',
    async () => {
        const script = quiet + "Headline Text 'same' OnClicked {Internet 'next.html' ''; } ;" +
            "Headline Text 'new' OnClicked {Internet 'https://example.com/' '_blank'; } ;" +
            "Headline Text 'bad' OnClicked {Internet 'javascript:alert(1)' '_self'; } ;" +
            "Headline Text 'bad2' OnClicked {Internet ' JaVa\tScript:alert(2)' '_top'; } ;" +
            "Headline Text 'mail' OnClicked {Internet 'mailto:a@b.c' '_self'; } ;Update;";
        site.write('next.html', '<title>next</title>');
        const p = await open({ height: 150, script });
        const links = await p.eval(`Array.from(document.querySelectorAll('.tickora-line')).map(
            (l) => l.querySelector('a') || l).map(
            (e) => [e.tagName, e.getAttribute('href'), e.getAttribute('target'),
                e.getAttribute('rel')])`);
        assert.deepEqual(links, [['A', 'next.html', null, null],
            ['A', 'https://example.com/', '_blank', 'noopener noreferrer'],
            ['DIV', null, null, null], ['DIV', null, null, null],
            ['A', 'mailto:a@b.c', null, null]]);
        // Tab reaches the first link; Enter follows it.
        await p.key('Tab', 'Tab', 9);
        assert.equal(await p.eval('document.activeElement.textContent'), 'same');
        const loaded = browser.waitFor((m) => m.sessionId === p.sessionId &&
            m.method === 'Page.loadEventFired');
        await p.key('Enter', 'Enter', 13);
        await loaded;
        assert.equal(await p.eval('document.title'), 'next');
        await p.close();
    });

test('text is text: markup in a headline shows as written and never runs', async () => {
    const p = await open({ height: 60, script: quiet +
        "Headline Text '<img src=x onerror=alert(1)><b>bold</b>' Font '\\x22><script>alert(2)" +
        "</script>' OnOver {Output 0 '<i>status</i>'; } ;Update;" });
    await advance(p, 100);
    const r = await p.eval(`(() => {
        const line = document.querySelector('.tickora-line');
        return [line.textContent, line.querySelectorAll('*').length, line.title,
            document.querySelectorAll('.tickora img, .tickora script, .tickora b').length];
    })()`);
    assert.deepEqual(r, ['<img src=x onerror=alert(1)><b>bold</b>', 0, '<i>status</i>', 0]);
    assert.deepEqual(p.dialogs, []);
    await p.close();
});

test('text in UTF-8 reads right though the page names no character set', async () => {
    // A server that names no character set leaves the browser to guess; here it is told the
    // wrong one, as a guess for a Western locale would be.
    const p = await open({ height: 60, body: '<meta charset="windows-1252">', script: quiet +
        "Headline Text 'Gr\u00fc\u00dfe \u20ac 5 \u2014 \u65e5\u672c' ;Update;" });
    const r = await p.eval('[document.characterSet, Tickora.players[0].visibleHeadlines()[0].text]');
    assert.equal(r[0], 'windows-1252');
    assert.equal(r[1], 'Gr\u00fc\u00dfe \u20ac 5 \u2014 \u65e5\u672c');
    await p.close();
});

test('bad script: one console warning, the readable headlines still run (an item it cannot read costs only that item)', async () => {
    const p = await open({ height: 60, script: "Bogus 1 2; Headline Text 'ok' Nonsense 4 ;" +
        "Headline Text 'fine' ;Set OnStart={Pause 10; Update;" });
    const warnings = p.console.filter((c) => c.type === 'warning');
    assert.equal(warnings.length, 1);
    assert.match(warnings[0].text, /Tickora: skipped \d+ statement/);
    assert.deepEqual((await shown(p)).map((h) => h.text), ['ok', 'fine']);
    await p.close();
});
