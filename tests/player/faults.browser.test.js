// Faults found in the browsers (issue 20), each checked in headless Chromium on the test's own
// clock: typed scroll styles at the wrap (1), links that stay links (2), new sizes after the
// start (3), page styles with fade rate and pause 0 (4), the pause control (5), a ticker
// removed from the page (6).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');

const { Browser } = require('./chromium.js');
const { clockScript, Site } = require('./browserfixture.js');

let browser;
let site;

test.before(async () => {
    browser = await Browser.launch();
    site = new Site();
});

test.after(async () => {
    if (browser)
        await browser.close();
    if (site)
        site.remove();
});

async function open(options) {
    const p = await browser.newPage({ beforeLoad: clockScript('2026-12-14T10:00:00') });
    await p.goto(site.page(options));
    await p.eval('document.fonts.ready.then(() => true)');
    await p.eval('TickoraClock.advance(16)');
    return p;
}

const quiet = 'Set borderStyle=BorderNone ;Set borderSize=0 ;Set hMargin=0 ;';
const texts = (n) => Array.from({ length: n }, (_, i) =>
    `Headline Text 'Line ${i} of the news' FontSize 12 ;`).join('');

// Fault 1. Frame by frame through two wraps of the cycle: a line that stays in view (it moved
// up by no more than a few pixels since the last frame) never shows fewer characters.
test('fault 1: typed scroll styles type only the line that enters, also at the wrap',
    async () => {
        for (const mode of [1, 8, 9]) {
            const p = await open({ height: 60, script: quiet + `Set mode=${mode} ;` +
                'Set scrollRate=10 ;Set linePause=0 ;Set blockPause=0 ;Set typePause=20 ;' +
                'Set blockSpacing=0 ;' + texts(3) + 'Update;' });
            const r = await p.eval(`(() => {
                const player = Tickora.players[0], frames = [];
                for (let k = 0; k < 400 && player.style.wrapped() < 2; ++k) {
                    TickoraClock.advance(16);
                    frames.push(player.visibleHeadlines().map((h) => [h.index, h.y, h.chars]));
                }
                return { frames, wraps: player.style.wrapped() };
            })()`);
            assert.ok(r.wraps >= 2, 'mode ' + mode + ': the cycle wrapped twice');
            let retyped = 0, typed = 0;
            for (let k = 1; k < r.frames.length; ++k) {
                for (const [index, y, chars] of r.frames[k]) {
                    const before = r.frames[k - 1].find((h) => h[0] === index &&
                        h[1] >= y && h[1] - y <= 4);
                    if (!before) continue;
                    const had = before[2] < 0 ? Infinity : before[2];
                    const has = chars < 0 ? Infinity : chars;
                    if (has < had) ++retyped;
                    if (chars >= 0) ++typed;
                }
            }
            assert.equal(retyped, 0, 'mode ' + mode + ': lines in view typed again');
            assert.ok(typed > 0, 'mode ' + mode + ': entering lines are typed');
            await p.close();
        }
    });

// Fault 2. The accessibility tree: each link is a link named by its headline's text, inside a
// list item, with the status text as its description.
test('fault 2: headline links keep the link role and the headline\'s name', async () => {
    const p = await open({ height: 80, script: quiet + "Headline Text 'Markets rise' " +
        "OnClicked {Internet 'markets.html' '_self';} OnOver {Output 0 'Read more';} ;" +
        "Headline Text 'Plain line' ;Update;" });
    const dom = await p.eval(`Array.from(document.querySelectorAll('.tickora a')).map((a) =>
        [a.getAttribute('role'), a.parentElement.getAttribute('role'), a.textContent, a.title])`);
    assert.deepEqual(dom, [[null, 'listitem', 'Markets rise', 'Read more']]);
    const { nodes } = await p.send('Accessibility.getFullAXTree');
    const links = nodes.filter((n) => n.role && n.role.value === 'link' && !n.ignored);
    assert.deepEqual(links.map((n) => n.name && n.name.value), ['Markets rise']);
    const items = nodes.filter((n) => n.role && n.role.value === 'listitem' && !n.ignored);
    assert.ok(items.length >= 1);
    assert.ok(!items.some((n) => n.name && n.name.value === 'Read more'),
        'no list item named after the status text');
    await p.close();
});

// Fault 3. A line grows after the start (as when its image arrives late): the lines in view
// stay where they were, and the motion goes on from there.
test('fault 3: a line that changes size after the start moves nothing in view', async () => {
    const p = await open({ height: 60, script: quiet + 'Set scrollRate=10 ;Set linePause=0 ;' +
        'Set blockPause=0 ;Set blockSpacing=0 ;' + texts(6) + 'Update;' });
    await p.eval('TickoraClock.advance(170)');   // 17 px up, between two lines
    const before = await p.eval('Tickora.players[0].visibleHeadlines().map((h) => [h.index, h.y])');
    assert.ok(before.every(([, y]) => y !== 0), JSON.stringify(before));
    const after = await p.eval(`(() => {
        const player = Tickora.players[0];
        const last = player.lines[player.lines.length - 1];
        (last.textEl || last.el).style.paddingBottom = '24px';
        player.measure();   // what the size observer does on the change
        return player.visibleHeadlines().map((h) => [h.index, h.y]);
    })()`);
    assert.deepEqual(after, before);
    await p.eval('TickoraClock.advance(100)');
    const moved = await p.eval('Tickora.players[0].visibleHeadlines().map((h) => [h.index, h.y])');
    assert.deepEqual(moved[0], [before[0][0], before[0][1] - 10], 'goes on at the scroll rate');
    await p.close();
});

// Fault 4. Fade Page and Fade Single with fade rate 0 and pause 0 show their headlines.
test('fault 4: fade styles with fade rate 0 and pause 0 show the headlines', async () => {
    for (const mode of [2, 4]) {
        const p = await open({ height: 60, script: quiet + `Set mode=${mode} ;Set fadeRate=0 ;` +
            'Set pagePause=0 ;Set blockPause=0 ;' + texts(4) + 'Update;' });
        const seen = await p.eval(`(() => {
            const out = [];
            for (let k = 0; k < 20; ++k) {
                TickoraClock.advance(100);
                const lines = Array.from(document.querySelectorAll('.tickora-line'))
                    .filter((l) => !l.hidden && getComputedStyle(l).opacity !== '0');
                out.push(lines.map((l) => l.textContent));
            }
            return out;
        })()`);
        assert.ok(seen.every((texts) => texts.length > 0), 'mode ' + mode + ': ' +
            JSON.stringify(seen));
        assert.ok(new Set(seen.map((t) => t.join())).size > 1, 'mode ' + mode + ': pages turn');
        await p.close();
    }
});

// Fault 5. The pause control is one toggle button: its name stays, its pressed state changes.
test('fault 5: the pause control keeps its name and says pressed or not', async () => {
    const p = await open({ height: 60, script: quiet + texts(3) + 'Update;' });
    const state = () => p.eval(`(() => { const b = document.querySelector('.tickora-pause');
        return [b.textContent, b.getAttribute('aria-label'), b.getAttribute('aria-pressed')]; })()`);
    assert.deepEqual(await state(), ['Pause', null, 'false']);
    await p.eval("document.querySelector('.tickora-pause').focus()");
    await p.key(' ', 'Space', 32);
    assert.deepEqual(await state(), ['Pause', null, 'true']);
    assert.equal(await p.eval('Tickora.players[0].userPaused'), true);
    await p.key('Enter', 'Enter', 13);
    assert.deepEqual(await state(), ['Pause', null, 'false']);
    await p.close();
});

// Shown in WebKit by the smoke test: the events page re-reads its input file on a key press,
// which rebuilt the box between the key's press and release, and the focused control with it.
test('fault 5: the pause control keeps the focus while the ticker reloads', async () => {
    const p = await open({ height: 60, script: quiet + texts(3) + 'Update;' });
    const r = await p.eval(`(() => {
        const button = document.querySelector('.tickora-pause');
        button.focus();
        const player = Tickora.players[0];
        player.reload({ Script0: "+Headline Text 'fresh' ;Update;+" }, true);
        return [document.activeElement === button, button.isConnected,
            player.pauseButton === button, document.querySelectorAll('.tickora-pause').length];
    })()`);
    assert.deepEqual(r, [true, true, true, 1]);
    await p.key(' ', 'Space', 32);
    assert.equal(await p.eval("document.querySelector('.tickora-pause').getAttribute('aria-pressed')"),
        'true');
    await p.close();
});

// Fault 6. A ticker whose element leaves the page stops: no frames, no timers, no listeners
// of its own left; destroy() does the same for one still on the page.
test('fault 6: a ticker removed from the page lets go of its timers and listeners', async () => {
    const p = await open({ height: 60, script: quiet + "Headline Text 'x ${date.%S}' ;" +
        'Set OnStart={Timer 1 1000;}; Set OnTimer1={Output 1 \'tick\';}; Update;',
    body: '<div id="holder">', after: '</div>' });
    assert.ok(await p.eval('TickoraClock.pendingTimers() > 0'));
    await p.eval(`(() => {
        window.added = 0;
        const add = EventTarget.prototype.addEventListener;
        const remove = EventTarget.prototype.removeEventListener;
        EventTarget.prototype.removeEventListener = function (...a) {
            if (this === window || this === document) --window.added;
            return remove.apply(this, a);
        };
        window.restoreListeners = () => {
            EventTarget.prototype.removeEventListener = remove;
            EventTarget.prototype.addEventListener = add;
        };
    })()`);
    await p.eval("document.getElementById('holder').remove()");
    await p.eval('new Promise((r) => setTimeout(r, 0))');   // the removal is observed
    await p.eval('TickoraClock.advance(3000)');
    const r = await p.eval(`[Tickora.players.length, TickoraClock.pendingTimers(),
        TickoraClock.pendingFrames(), window.added]`);
    assert.equal(r[0], 0, 'the player is let go');
    assert.equal(r[1], 0, 'no timers left');
    assert.equal(r[2], 0, 'no frames left');
    assert.ok(r[3] <= -4, 'its listeners on the window and document are removed: ' + r[3]);
    await p.close();

    const q = await open({ height: 60, script: quiet + texts(2) + 'Update;' });
    await q.eval('Tickora.destroy(Tickora.players[0])');
    assert.deepEqual(await q.eval(`[Tickora.players.length, TickoraClock.pendingTimers(),
        TickoraClock.pendingFrames(), document.querySelectorAll('.tickora').length,
        document.querySelector('applet').hasAttribute('data-tickora')]`), [0, 0, 0, 0, false]);
    await q.close();
});
