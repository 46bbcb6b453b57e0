// A smoke test of the player in another engine, on the golden pages: the ticker is drawn, its
// headlines move, the pause control works by keyboard, and the page logs no error.
//   TICKORA_ENGINE=firefox  Firefox ESR through WebDriver BiDi (puppeteer-core, installed by
//                           scripts/deps.sh from engines/package-lock.json)
//   TICKORA_ENGINE=webkit   WebKitGTK's MiniBrowser through WebKitWebDriver (WebDriver), on the
//                           X display the test runs under (CTest runs it under xvfb-run)
// Real time: the pages run on the browser's own clock; each wait polls with a limit.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const { spawn } = require('node:child_process');

const { TestServer } = require('./testserver.js');

const engine = process.env.TICKORA_ENGINE || 'firefox';
const player = process.env.TICKORA_PLAYER ||
    path.join(__dirname, '..', '..', 'build', 'Tickora.js');
const golden = path.join(process.env.TICKORA_TEST_DATA || path.join(__dirname, '..', 'data'),
    'golden');
const PAGES = ['blank', 'settings', 'headlines', 'events', 'inputfile'];

// Before any script of the page: errors and warnings are kept where the test can read them.
const CATCH = '<SCRIPT>window.__errors = [];' +
    "addEventListener('error', function (e) { __errors.push('error: ' + e.message); });" +
    "addEventListener('unhandledrejection', function (e) { __errors.push('rejection: ' + e.reason); });" +
    "['error', 'warn'].forEach(function (k) { var f = console[k]; console[k] = function () {" +
    "__errors.push(k + ': ' + Array.prototype.join.call(arguments, ' ')); return f.apply(console, arguments); }; });" +
    '</SCRIPT>';

// A 1x1 GIF for the images the pages name, a tenth of a second of silence for their sounds.
const GIF = Buffer.from('R0lGODlhAQABAIAAAP8AAP///yH5BAAAAAAALAAAAAABAAEAAAICRAEAOw==', 'base64');
const AU = Buffer.concat([Buffer.from('.snd'), Buffer.from([0, 0, 0, 24, 0, 0, 3, 32, 0, 0, 0, 1,
    0, 0, 0x1f, 0x40, 0, 0, 0, 1]), Buffer.alloc(800, 0xff)]);

function freePort() {
    return new Promise((resolve, reject) => {
        const s = net.createServer();
        s.once('error', reject);
        s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
    });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Firefox: puppeteer-core over WebDriver BiDi.
async function firefox() {
    const puppeteer = require('./engines/node_modules/puppeteer-core');
    const browser = await puppeteer.launch({ browser: 'firefox', protocol: 'webDriverBiDi',
        executablePath: process.env.TICKORA_FIREFOX || '/usr/bin/firefox-esr', headless: true });
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 600 });
    return {
        name: 'Firefox ' + (await browser.version()),
        goto: (url) => page.goto(url, { waitUntil: 'load' }),
        eval: (expression) => page.evaluate(expression),
        key: (key) => page.keyboard.press(key),
        close: () => browser.close()
    };
}

// WebKitGTK's own browser, which Debian keeps in the library folder of the machine's kind.
function miniBrowser() {
    if (process.env.TICKORA_MINIBROWSER) return process.env.TICKORA_MINIBROWSER;
    for (const lib of ['/usr/lib', ...fs.readdirSync('/usr/lib').map((d) => '/usr/lib/' + d)]) {
        for (const api of ['webkit2gtk-4.1', 'webkit2gtk-4.0', 'webkitgtk-6.0']) {
            const file = path.join(lib, api, 'MiniBrowser');
            if (fs.existsSync(file)) return file;
        }
    }
    return 'MiniBrowser';
}

// WebKit: WebDriver (HTTP and JSON) to WebKitWebDriver, which starts the MiniBrowser.
async function webkit() {
    const port = await freePort();
    const driver = spawn(process.env.TICKORA_WEBKIT_DRIVER || 'WebKitWebDriver',
        ['--port=' + port], { stdio: 'ignore' });
    const base = 'http://127.0.0.1:' + port;
    const call = async (method, where, body) => {
        const r = await fetch(base + where, { method, body: body && JSON.stringify(body),
            headers: { 'content-type': 'application/json' } });
        const answer = await r.json();
        if (answer.value && answer.value.error)
            throw new Error(where + ': ' + answer.value.error + ' ' + answer.value.message);
        return answer.value;
    };
    let session = null;
    for (let k = 0; k < 50 && !session; ++k) {
        try {
            session = await call('POST', '/session', { capabilities: { alwaysMatch: {
                'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] }
            } } });
        } catch (e) {
            if (!/fetch failed|ECONNREFUSED/.test(String(e.cause || e.message))) throw e;
            await sleep(100);
        }
    }
    assert.ok(session, 'WebKitWebDriver answers');
    const id = session.sessionId, at = (p) => '/session/' + id + p;
    const keyCode = { ' ': ' ', Enter: '\uE007', Tab: '\uE004' };
    return {
        name: 'WebKitGTK ' + session.capabilities.browserVersion,
        goto: (url) => call('POST', at('/url'), { url }),
        eval: (expression) => call('POST', at('/execute/sync'),
            { script: 'return (' + expression + ');', args: [] }),
        key: (key) => call('POST', at('/actions'), { actions: [{ type: 'key', id: 'keyboard',
            actions: [{ type: 'keyDown', value: keyCode[key] }, { type: 'keyUp', value: keyCode[key] }] }] }),
        close: async () => {
            try {
                await call('DELETE', at(''));
            } finally {
                driver.kill();
            }
        }
    };
}

let server, browser;

test.before(async () => {
    server = await new TestServer().start();
    server.put('/Tickora.js', fs.readFileSync(player));
    for (const name of PAGES) {
        const page = fs.readFileSync(path.join(golden, name + '.page.html'), 'latin1')
            .replace(/<HTML>/i, (m) => m + CATCH)
            .replace(/<\/APPLET>/i, (m) => m + '\r\n<SCRIPT SRC="Tickora.js"></SCRIPT>');
        server.put('/' + name + '.html', Buffer.from(page, 'latin1'), 'text/html; charset=windows-1252');
    }
    server.put('/news.txt', fs.readFileSync(path.join(golden, 'inputfile.input.txt')));
    server.put('/more.txt', fs.readFileSync(path.join(golden, 'inputfile.input.txt')));
    for (const sound of ['bell.au', 'ding.au'])
        server.put('/' + sound, AU);
    for (const image of ['photo.gif', 'logo.gif', 'back.gif'])
        server.put('/' + image, GIF);
    browser = engine === 'webkit' ? await webkit() : await firefox();
    console.log('# engine: ' + browser.name);
});

test.after(async () => {
    if (browser) await browser.close();
    if (server) await server.stop();
});

const STATE = 'JSON.stringify(Tickora.players.map((p) => p.visibleHeadlines().map((h) => ' +
    '[h.index, Math.round(h.y), h.opacity, h.chars])))';

async function until(what, check, ms) {
    const end = Date.now() + ms;
    for (;;) {
        const r = await check();
        if (r) return r;
        if (Date.now() > end) assert.fail(what);
        await sleep(100);
    }
}

for (const name of PAGES) {
    test(`${engine}: ${name} page`, async () => {
        await browser.goto(server.url('/' + name + '.html'));
        // Drawn: a box the applet's size, a headline shown.
        const drawn = await until(name + ': the ticker is drawn', () => browser.eval(`(() => {
            const box = document.querySelector('.tickora');
            if (!box || !window.Tickora || !Tickora.players.length) return null;
            const r = box.getBoundingClientRect();
            const shown = Array.from(box.querySelectorAll('.tickora-line')).filter((l) => !l.hidden);
            return shown.length ? [Math.round(r.width), Math.round(r.height), shown.length] : null;
        })()`), 5000);
        assert.ok(drawn[0] > 0 && drawn[1] > 0, JSON.stringify(drawn));
        // Moving: what shows changes.
        const first = await browser.eval(STATE);
        await until(name + ': the headlines move', async () =>
            (await browser.eval(STATE)) !== first, 8000);
        // The pause control by keyboard: Space presses it, Enter lets go.
        await browser.eval("document.querySelector('.tickora-pause').focus()");
        const pressed = () => browser.eval(
            "[document.querySelector('.tickora-pause').getAttribute('aria-pressed'), " +
            'Tickora.players[0].userPaused]');
        await browser.key(' ');
        assert.deepEqual(await pressed(), ['true', true]);
        // The events page's key handler also reads new headlines, laid out when they arrive: what
        // shows is taken once two looks a little apart agree (a ticker that kept moving never would).
        let held = await browser.eval(STATE);
        await until(name + ': paused, what shows settles', async () => {
            await sleep(300);
            const now = await browser.eval(STATE);
            const settled = now === held;
            held = now;
            return settled;
        }, 5000);
        await sleep(600);
        assert.equal(await browser.eval(STATE), held, name + ': paused, nothing moves');
        // (The events page's own key handler may rebuild the box: the control is found anew.)
        await browser.eval("document.querySelector('.tickora-pause').focus()");
        await browser.key('Enter');
        assert.deepEqual(await pressed(), ['false', false]);
        // No error. Warnings (a sound on a server out of reach) are shown, not counted.
        const logged = await browser.eval('window.__errors');
        logged.filter((m) => m.startsWith('warn:')).forEach((m) => console.log('# ' + m));
        assert.deepEqual(logged.filter((m) => !m.startsWith('warn:')), []);
    });
}
