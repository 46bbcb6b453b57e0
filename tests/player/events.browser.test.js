// Events and actions in headless Chromium: pages served over HTTP by a server of the test's own,
// time moved by hand through the player's clock; nothing sleeps.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { Browser } = require("./chromium.js");
const { clockScript, player } = require("./browserfixture.js");
const { TestServer } = require("./testserver.js");
const F = require("./pages.js");

// The tests' clock, counting the frames it has run.
const CLOCK = clockScript("2026-01-05T12:00:00") + `(function () {
    var c = window.TickoraClock, frame = c.frame;
    c.framesRun = 0;
    c.frame = function (cb) { return frame(function (t) { c.framesRun++; cb(t); }); };
})();`;

let browser, server;

test.before(async () => {
    server = await new TestServer().start();
    server.put("/Tickora.js", fs.readFileSync(player));
    browser = await Browser.launch();
});

test.after(async () => {
    await browser.close();
    await server.stop();
});

let pageNumber = 0;
let current = null;

// Opens a page of the given tickers with the manual clock; returns the browser page.
async function open(...tickers) {
    const name = `/p${++pageNumber}.html`;
    server.put(name, F.page(...tickers));
    return openUrl(name);
}

async function openUrl(name) {
    if (current) await current.close();   // one tab at a time: a tab behind others is throttled
    const p = current = await browser.newPage({ beforeLoad: CLOCK });
    await p.goto(server.url(name));
    return p;
}

const advance = (p, ms, step) => p.eval(`TickoraClock.advance(${ms}, ${step || 16})`);

// Pointer input with the buttons held, which the harness's own helper does not take.
function mouse(p, type, x, y, extra = {}) {
    return p.send("Input.dispatchMouseEvent", { type, x, y, button: "none", ...extra });
}

async function click(p, x, y, clickCount = 1) {
    await mouse(p, "mousePressed", x, y, { button: "left", buttons: 1, clickCount });
    await mouse(p, "mouseReleased", x, y, { button: "left", buttons: 0, clickCount });
}

function warningsOf(p) {
    return p.console.filter((c) => c.type === "warning").map((c) => c.text);
}
// Console messages come in apart from the answers; a round trip through the page flushes them.
async function logs(p) {
    await p.eval("0");
    return p.console.filter((c) => c.type === "log").map((c) => c.text);
}

async function warnings(p) {
    await p.eval("0");
    return warningsOf(p);
}

async function boxAt(p, index = 0) {
    return p.eval(`(() => { const r = Tickora.players[${index}].box.getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, h: r.height }; })()`);
}

test("life cycle: OnInitialize before the first frame, OnStart and OnStop as it runs", async () => {
    const p = await open({ script: F.headlines("one", "two") +
        "Set OnInitialize={Script JavaScript {window.initFrames = TickoraClock.framesRun;}; " +
        "Output 1 'init'; }Set OnStart={Output 1 'start'; }Set OnStop={Output 1 'stop'; }" });
    await advance(p, 100);
    assert.strictEqual(await p.eval("window.initFrames"), 0);
    assert.deepStrictEqual(await logs(p), ["init", "start"]);
    await p.eval("Tickora.players[0].pause()");
    await p.eval("Tickora.players[0].play()");
    const box = await boxAt(p);
    await mouse(p, "mouseMoved", box.x + 5, box.y + 5);     // hovering pauses the ticker
    await mouse(p, "mouseMoved", box.x + box.w + 50, box.y + 5);
    assert.deepStrictEqual(await logs(p), ["init", "start", "stop", "start", "stop", "start"]);
    // Scrolled out of view and back (the observer reports at the next frames).
    const frames = "new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))";
    await p.eval("document.body.style.height = '5000px'; window.scrollTo(0, 3000); " + frames);
    await p.eval("window.scrollTo(0, 0); " + frames);
    // The page left, and back from the browser's page cache.
    await p.eval("dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true })); " +
        "dispatchEvent(new PageTransitionEvent('pageshow', { persisted: true }))");
    assert.deepStrictEqual((await logs(p)).slice(6), ["stop", "start", "stop", "start"]);
    assert.deepStrictEqual(await warnings(p), []);
});

test("mouse events carry the pointer's place in mouseX and mouseY", async () => {
    const events = ["OnMouseEnter", "OnMouseMove", "OnMouseDown", "OnMouseDrag", "OnMouseUp",
        "OnMouseDblClick", "OnMouseExit"];
    const p = await open({ script: F.headlines("one") + events.map((e) =>
        `Set ${e}={Output 1 '${e} \${mouseX},\${mouseY}'; }`).join("") });
    const b = await boxAt(p);
    const at = (x, y) => [b.x + x, b.y + y];
    await mouse(p, "mouseMoved", ...at(10, 20));
    await mouse(p, "mouseMoved", ...at(11, 21));
    await mouse(p, "mousePressed", ...at(12, 22), { button: "left", buttons: 1, clickCount: 1 });
    await mouse(p, "mouseMoved", ...at(30, 40), { buttons: 1 });
    await mouse(p, "mouseReleased", ...at(30, 40), { button: "left", clickCount: 1 });
    await click(p, ...at(31, 41), 2);
    await mouse(p, "mouseMoved", b.x + b.w + 20, b.y + b.h + 20);
    const seen = await logs(p);
    for (const expected of ["OnMouseEnter 10,20", "OnMouseMove 11,21", "OnMouseDown 12,22",
        "OnMouseDrag 30,40", "OnMouseUp 30,40", "OnMouseDblClick 31,41"])
        assert.ok(seen.includes(expected), `${expected} in ${seen.join(" | ")}`);
    assert.match(seen[seen.length - 1], /^OnMouseExit /);
    assert.ok(seen.indexOf("OnMouseEnter 10,20") < seen.indexOf("OnMouseMove 11,21"));
    assert.ok(!seen.some((s) => /^OnMouseMove 30,40/.test(s)), "a drag is not a move");
});

test("OnKeyDown runs while the ticker has the focus, with the key's name", async () => {
    const p = await open({ script: F.headlines("one") +
        "Set OnKeyDown={Output 1 'key ${key} ${keyCode}'; }" });
    await p.key("a", "KeyA", 65);
    assert.deepStrictEqual(await logs(p), []);
    await p.eval("Tickora.players[0].pauseButton.focus()");
    await p.key("a", "KeyA", 65);
    await p.key("Enter", "Enter", 13);
    assert.deepStrictEqual(await logs(p), ["key a 65", "key Enter 13"]);
});

test("timers 1 to 9 chained run on the player's clock", async () => {
    let script = F.headlines("one") + "Set OnInitialize={Timer 1 100; }";
    for (let n = 1; n <= 9; n++)
        script += `Set OnTimer${n}={Script JavaScript {(window.fired = window.fired || [])` +
            `.push([${n}, TickoraClock.now()]);}; ${n < 9 ? `Timer ${n + 1} ${n * 10};` : ""}}`;
    const p = await open({ script });
    await advance(p, 90, 1);
    assert.strictEqual(await p.eval("window.fired"), undefined);
    await advance(p, 1000, 1);
    const expected = [];
    for (let n = 1, t = 100; n <= 9; t += n * 10, n++) expected.push([n, t]);
    assert.deepStrictEqual(await p.eval("window.fired"), expected);
});

test("variables: arithmetic, mouseX, and ${name} in an Output text", async () => {
    const p = await open({ script: F.headlines("one") +
        "Set OnInitialize={Set n=10; Set n=(Add n 5); Set d=(Sub n 20); Set s='count: '; }" +
        "Set OnMouseDown={Set s=(Add s n); Set x=(Add mouseX 1000); " +
        "Output 0 '${s} ${d} ${x} ${date.%Y}'; Output 1 '${never}'; }" });
    const b = await boxAt(p);
    await click(p, b.x + 7, b.y + 8);
    assert.strictEqual(await p.eval("Tickora.players[0].variable('N')"), 15);
    assert.strictEqual(await p.eval("Tickora.players[0].variable('x')"), 1007);
    const status = await p.eval(`(() => { const s = document.querySelector('.tickora-status');
        return [s.textContent, s.getAttribute('role'), s.getAttribute('aria-live'), s.hidden]; })()`);
    assert.deepStrictEqual(status, ["count: 15 -5 1007 2026", "status", "polite", false]);
    assert.deepStrictEqual(await logs(p), ["${never}"]);
    assert.strictEqual((await warnings(p)).length, 1);
    assert.match((await warnings(p))[0], /"never" was never set/);
    await advance(p, 4100);
    assert.strictEqual(await p.eval("document.querySelector('.tickora-status').hidden"), true);
});

test("Pause holds the motion for its time", async () => {
    const p = await open({ script: F.headlines("one", "two", "three") +
        "Set scrollRate=10 ;Set linePause=0 ;Set blockPause=0 ;" +
        "Set OnMouseDown={Pause 1000; }" });
    const y = () => p.eval("Tickora.players[0].visibleHeadlines()[0].y");
    await advance(p, 200);
    const b = await boxAt(p);
    await mouse(p, "mousePressed", b.x + 5, b.y + 5, { button: "left", buttons: 1, clickCount: 1 });
    await mouse(p, "mouseReleased", b.x + 5, b.y + 5, { button: "left", clickCount: 1 });
    await mouse(p, "mouseMoved", b.x + b.w + 50, b.y + 5);   // away, so hovering does not pause
    const held = await y();
    await advance(p, 900);
    assert.strictEqual(await y(), held);
    await advance(p, 600);
    assert.ok(Math.abs(held - (await y()) - 50) <= 3, `moved ${held - (await y())} px in 500 ms`);
});

test("Internet: relative addresses open, javascript: addresses never", async () => {
    const p = await open({ script: F.headlines("one") +
        "Set OnKeyDown={Internet 'javascript:window.hacked=1' '_self'; " +
        "Internet ' JavaScript:window.hacked=2' '_top'; Internet '#moved' '_self'; }" });
    await p.eval("Tickora.players[0].pauseButton.focus()");
    await p.key("x", "KeyX", 88);
    assert.strictEqual(await p.eval("window.hacked"), undefined);
    assert.strictEqual(await p.eval("location.hash"), "#moved");
    assert.strictEqual((await warnings(p)).length, 2);
    assert.match((await warnings(p)).join("\n"), /javascript:window.hacked=1" is not opened/);
});

test("Cursor sets the pointer over the ticker; an unknown number warns", async () => {
    const p = await open({ script: F.headlines("one") + "Set OnInitialize={Cursor 12; }" +
        "Set OnMouseDown={Cursor 3; Cursor 99; }Set OnMouseUp={Cursor 10; }" });
    const cursor = () => p.eval("Tickora.players[0].box.style.cursor");
    assert.strictEqual(await cursor(), "pointer");
    const b = await boxAt(p);
    await mouse(p, "mousePressed", b.x + 5, b.y + 5, { button: "left", buttons: 1, clickCount: 1 });
    assert.strictEqual(await cursor(), "wait");
    await mouse(p, "mouseReleased", b.x + 5, b.y + 5, { button: "left", clickCount: 1 });
    assert.strictEqual(await cursor(), "w-resize");
    assert.strictEqual((await warnings(p)).length, 1);
});

test("Script: JavaScript with the API at hand; a throw warns once and the block goes on", async () => {
    const p = await open({ script: F.headlines("one") +
        "Set OnInitialize={Script JavaScript { window.who = ticker.name + '/' + " +
        "(this === ticker) + '/' + (Tickora.players.length); }; }" +
        "Set OnMouseDown={Script JavaScript {throw new Error('boom')}; Output 1 'after'; }" });
    // OnInitialize runs while the ticker is being made, before the first frame and before it
    // joins Tickora.players.
    assert.strictEqual(await p.eval("window.who"), "first/true/0");
    const b = await boxAt(p);
    await click(p, b.x + 5, b.y + 5);
    await click(p, b.x + 5, b.y + 5);
    assert.deepStrictEqual(await logs(p), ["after", "after"]);
    assert.strictEqual((await warnings(p)).length, 1);
    assert.match((await warnings(p))[0], /JavaScript action failed: boom/);
});

test("an external script runs in the ticker of that name on the same page", async () => {
    const p = await open(
        { name: "first", script: F.headlines("one") + "Set OnMouseDown={Script ZeltaScript " +
            "'Second' {Set hits=(Add hits 1); Cursor 13; Output 1 'in second'; }; " +
            "Script ZeltaScript 'nobody' {Cursor 1; }; }Set OnInitialize={Set hits=100; }" },
        { name: "second", script: F.headlines("two") + "Set OnInitialize={Set hits=0; }" });
    const b = await boxAt(p, 0);
    await click(p, b.x + 5, b.y + 5);
    assert.strictEqual(await p.eval("Tickora.players[1].variable('hits')"), 1);
    assert.strictEqual(await p.eval("Tickora.players[0].variable('hits')"), 100);
    assert.strictEqual(await p.eval("Tickora.players[1].box.style.cursor"), "move");
    assert.strictEqual(await p.eval("Tickora.players[0].box.style.cursor"), "");
    assert.match((await warnings(p)).join("\n"), /no ticker named "nobody"/);
});

test("a headline's OnClicked runs on a click and on Enter, OnOver shows its status", async () => {
    const p = await open({ script: "Headline Text 'linked' OnClicked {Internet '#clicked' " +
        "'_self'; } OnOver {Output 0 'about the link'; } ; " + F.headlines("plain") });
    const r = await p.eval(`(() => { const a = document.querySelector('.tickora-line a');
        const r = a.getBoundingClientRect(); return { x: r.left + 5, y: r.top + 5 }; })()`);
    await mouse(p, "mouseMoved", r.x, r.y);
    assert.strictEqual(await p.eval("document.querySelector('.tickora-status').textContent"),
        "about the link");
    await click(p, r.x, r.y);
    assert.strictEqual(await p.eval("location.hash"), "#clicked");
    await p.eval("history.replaceState(null, '', '#'); document.querySelector('.tickora-line a').focus()");
    await p.key("Enter", "Enter", 13);
    assert.strictEqual(await p.eval("location.hash"), "#clicked");
});

test("OnType counts each character a typed style shows", async () => {
    const p = await open({ script: F.headlines("Hello") +
        "Set mode=5 ;Set typePause=100 ;Set OnInitialize={Set n=0; }Set OnType={Set n=(Add n 1); }" });
    for (let t = 0; t < 350; t += 50) await advance(p, 50);
    const [n, chars] = await p.eval(`[Tickora.players[0].variable('n'),
        Tickora.players[0].visibleHeadlines()[0].chars]`);
    assert.ok(n >= 1 && n === chars, `OnType ran ${n} times for ${chars} characters`);
});

test("bad input: unknown events and actions warn once each, the ticker runs on", async () => {
    const p = await open({ script: F.headlines("one", "two") +
        "Set OnStrange={Output 1 'x'; }Set OnStart={Jump 3; Audio Play 7; Fly 2; " +
        "Output 1 'ran'; }" });
    await advance(p, 200);
    await advance(p, 200);
    assert.deepStrictEqual(await logs(p), ["ran"]);
    const w = await warnings(p);
    assert.strictEqual(w.length, 3, w.join("\n"));
    assert.match(w[0], /skipped 2 statement\(s\).*"Jump 3;".*"Fly 2;"/);
    assert.match(w[1], /"OnStrange" is not one the ticker fires/);
    assert.match(w[2], /no sound number 7/);
    assert.ok(await p.eval("Tickora.players[0].running()"));
});

test("the read-from-file page reads at start, re-reads at its interval, keeps on a 404",
    async () => {
        server.put("/headline.txt", F.inputFile({ script: F.headlines("from the file", "second") +
            "Set bgColor=0x0000FF ;Set OnInitialize={Output 1 'init from file'; }" }));
        const p = await open({ script: "Read 'headline.txt' True; Timer 0 30000; " +
            "Set OnTimer0={Read 'headline.txt' True; Timer 0 30000; }" });
        const texts = () => p.eval("Tickora.players[0].lines.map((l) => l.text)");
        await p.eval("Tickora.players[0].behaviour.lastRead");
        assert.deepStrictEqual(await texts(), ["from the file", "second"]);
        assert.deepStrictEqual(await logs(p), ["init from file"]);
        assert.strictEqual(await p.eval("Tickora.players[0].box.style.backgroundColor"),
            "rgb(0, 0, 255)");
        const boxBefore = await p.eval("window.firstBox = Tickora.players[0].box; 1");
        assert.strictEqual(boxBefore, 1);

        server.put("/headline.txt", F.inputFile({ script: F.headlines("changed on the server") }));
        await advance(p, 29000);
        assert.strictEqual(server.count("/headline.txt"), 1);
        await advance(p, 1100);
        await p.eval("Tickora.players[0].behaviour.lastRead");
        assert.strictEqual(server.count("/headline.txt"), 2);
        assert.deepStrictEqual(await texts(), ["changed on the server"]);
        assert.ok(await p.eval("window.firstBox === Tickora.players[0].box"), "same box, no flash");

        server.put("/headline.txt", null);
        await advance(p, 30000);
        await p.eval("Tickora.players[0].behaviour.lastRead");
        assert.deepStrictEqual(await texts(), ["changed on the server"]);
        assert.strictEqual((await warnings(p)).length, 1);
        assert.match((await warnings(p))[0], /404.*what is shown stays/);

        server.put("/headline.txt", "<html>oops</html>");
        await advance(p, 30000);
        await p.eval("Tickora.players[0].behaviour.lastRead");
        assert.deepStrictEqual(await texts(), ["changed on the server"]);
        assert.match((await warnings(p))[1], /damaged/);

        // Dynamic text that only the file brings is kept current all the same.
        server.put("/headline.txt", F.inputFile({ script: F.headlines("back at ${date.%S}") }));
        await advance(p, 30000);
        await p.eval("Tickora.players[0].behaviour.lastRead");
        const first = (await texts())[0];
        assert.match(first, /^back at \d\d$/);
        await advance(p, 1000);
        assert.notStrictEqual((await texts())[0], first);
        assert.strictEqual(server.count("/headline.txt"), 5);
        assert.deepStrictEqual(await logs(p), ["init from file"]);
    });

// The designer's own output: a golden page with the player's line added after the applet.
function golden(name) {
    const file = path.join(__dirname, "..", "data", "golden", name);
    return fs.readFileSync(file, "latin1")
        .replace("</APPLET>\r\n", "</APPLET>\r\n<SCRIPT SRC=\"../Tickora.js\"></SCRIPT>\r\n");
}

test("the designer's pages: a read-from-file page and its input file, an events page",
    async () => {
        server.put("/golden/inputfile.html", golden("inputfile.page.html"));
        server.put("/golden/news.txt", fs.readFileSync(path.join(__dirname, "..", "data",
            "golden", "inputfile.input.txt")));
        let p = await openUrl("/golden/inputfile.html");
        await p.eval("Tickora.players[0].behaviour.lastRead");
        assert.deepStrictEqual(await p.eval(`Tickora.players[0].lines.map((l) =>
            [l.text, l.el.querySelector("img") && l.el.querySelector("img").src])`),
        [["Path C:\\temp\\file.txt &#65;", null], ["", server.url("/golden/a.gif")]]);
        assert.deepStrictEqual(await warnings(p), []);

        server.put("/golden/events.html", golden("events.page.html"));
        p = await openUrl("/golden/events.html");
        await advance(p, 100);
        assert.deepStrictEqual(await p.eval(`["x", "y", "z"].map((v) =>
            Tickora.players[0].variable(v))`), [0, 1, -2]);
        assert.deepStrictEqual(await warnings(p), []);
    });

test("Read False adds the file's headlines and events to what is shown", async () => {
    server.put("/more.txt", F.inputFile({ script: F.headlines("added") + "Set scrollRate=5 ;" +
        "Set OnMouseUp={Output 1 'from more ${reads}'; }Set reads=(Add reads 1); " +
        "Read 'more.txt' False; " }));
    const p = await open({ script: F.headlines("own") + "Set reads=0; Set OnMouseDown={Read " +
        "'more.txt' False; }Set OnKeyDown={Output 1 'own key'; }" });
    const b = await boxAt(p);
    // Each file is held back until the button is up again, so each mouse-up comes while its
    // read is under way: the first finds no OnMouseUp yet, the second the one the first read set.
    let release = server.hold("/more.txt");
    await click(p, b.x + 5, b.y + 5);
    release();
    await p.eval("Tickora.players[0].behaviour.lastRead");
    assert.deepStrictEqual(await p.eval("Tickora.players[0].lines.map((l) => l.text)"),
        ["own", "added"]);
    assert.strictEqual(await p.eval("Tickora.players[0].p.scrollRate"), 5);
    release = server.hold("/more.txt");
    await click(p, b.x + 5, b.y + 5);
    release();
    await p.eval("Tickora.players[0].behaviour.lastRead");
    await p.eval("Tickora.players[0].pauseButton.focus()");
    await p.key("k", "KeyK", 75);
    assert.deepStrictEqual(await logs(p), ["from more 1", "own key"]);
    assert.strictEqual(await p.eval("Tickora.players[0].variable('reads')"), 2);
    assert.strictEqual(await p.eval("Tickora.players[0].lines.length"), 3);
    assert.deepStrictEqual(await warnings(p), ["Tickora: \"first\": a Read in the input file " +
        "itself is skipped"]);
});

// A WAV file of 8-bit PCM samples, which the browser decodes itself.
function wav(samples) {
    const b = Buffer.alloc(44 + samples.length);
    b.write("RIFF", 0); b.writeUInt32LE(36 + samples.length, 4); b.write("WAVEfmt ", 8);
    b.writeUInt32LE(16, 16); b.writeUInt16LE(1, 20); b.writeUInt16LE(1, 22);
    b.writeUInt32LE(8000, 24); b.writeUInt32LE(8000, 28); b.writeUInt16LE(1, 32);
    b.writeUInt16LE(8, 34); b.write("data", 36); b.writeUInt32LE(samples.length, 40);
    Buffer.from(samples).copy(b, 44);
    return b;
}

test(".au files decode in the page; sound waits for the first interaction", async () => {
    server.put("/beep.au", F.au({ samples: [0xff, 0x80, 0x00, 0xef] }));
    server.put("/stereo.au", F.au({ channels: 2, samples: [1, 2] }));
    server.put("/tone.wav", wav(Array.from({ length: 800 }, (_, i) => 128 + (i % 16) * 4)));
    const p = await open({ script: F.headlines("one") + "Set OnInitialize={Audio Loop 0; " +
        "Audio Play 'stereo.au'; }Set OnMouseDown={Audio Play 1; Audio Play 'missing.au'; " +
        "Audio Play 'tone.wav'; }",
    audio: ["beep.au", "stereo.au"] });
    assert.strictEqual(await p.eval("Tickora.audio.unlocked"), false);
    assert.strictEqual(await p.eval("Tickora.audio.context"), null);
    const b = await boxAt(p);
    await click(p, b.x + 5, b.y + 5);
    assert.strictEqual(await p.eval("Tickora.audio.unlocked"), true);
    const url = server.url("/beep.au");
    const decoded = await p.eval(`Tickora.audio.buffers[${JSON.stringify(url)}].then((b) =>
        [b.sampleRate, b.numberOfChannels, Array.from(b.getChannelData(0), (s) =>
            Math.round(s * 32768))])`);
    assert.deepStrictEqual(decoded, [8000, 1, [0, 32124, -32124, 132]]);
    await p.eval(`Promise.all(Object.values(Tickora.audio.buffers))`);
    assert.deepStrictEqual(await p.eval(`Tickora.audio.playing.map((e) =>
        [e.url.replace(/^.*\\//, ''), e.source.loop]).sort()`),
    [["beep.au", true], ["tone.wav", false]]);
    const w = (await warnings(p)).join("\n");
    assert.match(w, /stereo.au: 2 channels instead of one/);
    assert.match(w, /missing.au: the server answered 404/);
});
