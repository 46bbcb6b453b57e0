// Headless Chromium driven through the DevTools protocol over a pipe (JSON messages ended by
// NUL on file descriptors 3 and 4): no WebSocket and no package from outside.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

function findChromium() {
    const candidates = [process.env.TICKORA_CHROMIUM, '/usr/bin/chromium',
        '/usr/bin/chromium-browser'];
    return candidates.find((c) => c && fs.existsSync(c)) || null;
}

class Browser {
    static async launch() {
        const exe = findChromium();
        if (!exe)
            throw new Error('no Chromium (install Debian\'s chromium package)');
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tickora-chromium-'));
        const args = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
            '--no-first-run', '--disable-background-networking', '--disable-component-update',
            '--disable-sync', '--disable-extensions', '--disable-default-apps',
            '--mute-audio', '--hide-scrollbars', '--font-render-hinting=none',
            '--force-device-scale-factor=1', '--remote-debugging-pipe',
            '--user-data-dir=' + profile, 'about:blank'];
        const child = spawn(exe, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
        const b = new Browser(child, profile);
        await b.send('Target.setDiscoverTargets', { discover: false });
        return b;
    }

    constructor(child, profile) {
        this.child = child;
        this.profile = profile;
        this.nextId = 1;
        this.pending = new Map();
        this.listeners = [];
        this.stderr = '';
        child.stderr.on('data', (d) => { this.stderr = (this.stderr + d).slice(-4000); });
        let buffer = '';
        child.stdio[4].on('data', (chunk) => {
            buffer += chunk.toString('utf8');
            let end;
            while ((end = buffer.indexOf('\0')) >= 0) {
                const message = JSON.parse(buffer.slice(0, end));
                buffer = buffer.slice(end + 1);
                this.dispatch(message);
            }
        });
        this.exited = new Promise((resolve) => child.on('exit', resolve));
        child.on('exit', () => {
            for (const { reject } of this.pending.values())
                reject(new Error('Chromium exited: ' + this.stderr));
            this.pending.clear();
        });
    }

    dispatch(message) {
        if (message.id !== undefined) {
            const waiter = this.pending.get(message.id);
            this.pending.delete(message.id);
            if (!waiter)
                return;
            if (message.error)
                waiter.reject(new Error(waiter.method + ': ' + message.error.message));
            else
                waiter.resolve(message.result);
            return;
        }
        for (const l of this.listeners.slice())
            l(message);
    }

    send(method, params = {}, sessionId = undefined) {
        const id = this.nextId++;
        const message = { id, method, params };
        if (sessionId)
            message.sessionId = sessionId;
        return new Promise((resolve, reject) => {
            this.pending.set(id, { resolve, reject, method });
            this.child.stdio[3].write(JSON.stringify(message) + '\0');
        });
    }

    waitFor(predicate, timeoutMs = 20000) {
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => {
                this.listeners = this.listeners.filter((l) => l !== listener);
                reject(new Error('timed out waiting for a DevTools event'));
            }, timeoutMs);
            const listener = (m) => {
                if (predicate(m)) {
                    clearTimeout(timer);
                    this.listeners = this.listeners.filter((l) => l !== listener);
                    resolve(m);
                }
            };
            this.listeners.push(listener);
        });
    }

    async newPage(options = {}) {
        const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
        const { sessionId } = await this.send('Target.attachToTarget',
            { targetId, flatten: true });
        const page = new Page(this, sessionId, targetId);
        await page.send('Page.enable');
        await page.send('Runtime.enable');
        await page.send('Emulation.setDeviceMetricsOverride', { width: options.width || 800,
            height: options.height || 600, deviceScaleFactor: 1, mobile: false });
        if (options.reducedMotion)
            await page.send('Emulation.setEmulatedMedia', { features: [
                { name: 'prefers-reduced-motion', value: 'reduce' }] });
        if (options.beforeLoad)
            await page.send('Page.addScriptToEvaluateOnNewDocument',
                { source: options.beforeLoad });
        page.console = [];
        this.listeners.push((m) => {
            if (m.sessionId === sessionId && m.method === 'Runtime.consoleAPICalled')
                page.console.push({ type: m.params.type,
                    text: m.params.args.map((a) => a.value).join(' ') });
            if (m.sessionId === sessionId && m.method === 'Page.javascriptDialogOpening') {
                page.dialogs.push(m.params.message);
                page.send('Page.handleJavaScriptDialog', { accept: true }).catch(() => {});
            }
        });
        page.dialogs = [];
        return page;
    }

    async close() {
        try {
            await Promise.race([this.send('Browser.close'),
                new Promise((r) => setTimeout(r, 2000))]);
        } catch (e) {
            // already gone
        }
        await Promise.race([this.exited, new Promise((r) => setTimeout(r, 3000))]);
        if (this.child.exitCode === null)
            this.child.kill('SIGKILL');
        fs.rmSync(this.profile, { recursive: true, force: true });
    }
}

class Page {
    constructor(browser, sessionId, targetId) {
        this.browser = browser;
        this.sessionId = sessionId;
        this.targetId = targetId;
    }

    send(method, params = {}) {
        return this.browser.send(method, params, this.sessionId);
    }

    async goto(url) {
        const loaded = this.browser.waitFor((m) => m.sessionId === this.sessionId &&
            m.method === 'Page.loadEventFired');
        const r = await this.send('Page.navigate', { url });
        if (r.errorText)
            throw new Error(url + ': ' + r.errorText);
        await loaded;
    }

    async eval(expression) {
        const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true,
            returnByValue: true });
        if (r.exceptionDetails)
            throw new Error('page: ' + (r.exceptionDetails.exception &&
                r.exceptionDetails.exception.description || r.exceptionDetails.text));
        return r.result.value;
    }

    // Pixels of the page as RGBA rows, read back through a canvas of the screenshot.
    async pixels(clip) {
        const shot = await this.send('Page.captureScreenshot', { format: 'png',
            clip: Object.assign({ scale: 1 }, clip) });
        return this.eval(`(async () => {
            const img = new Image();
            img.src = 'data:image/png;base64,${shot.data}';
            await img.decode();
            const c = document.createElement('canvas');
            c.width = img.width; c.height = img.height;
            const g = c.getContext('2d');
            g.drawImage(img, 0, 0);
            return { w: img.width, h: img.height,
                data: Array.from(g.getImageData(0, 0, img.width, img.height).data) };
        })()`);
    }

    async screenshot(file) {
        const shot = await this.send('Page.captureScreenshot', { format: 'png' });
        fs.writeFileSync(file, Buffer.from(shot.data, 'base64'));
    }

    async mouse(type, x, y) {
        await this.send('Input.dispatchMouseEvent', { type, x, y, button: type === 'mouseMoved'
            ? 'none' : 'left', clickCount: type === 'mouseMoved' ? 0 : 1 });
    }

    async key(key, code, keyCode) {
        const text = key === 'Enter' ? '\r' : key.length === 1 ? key : undefined;
        for (const type of ['keyDown', 'keyUp'])
            await this.send('Input.dispatchKeyEvent', { type: type === 'keyDown' && text
                ? 'keyDown' : type, key, code, windowsVirtualKeyCode: keyCode,
            text: type === 'keyDown' ? text : undefined });
    }

    close() {
        return this.browser.send('Target.closeTarget', { targetId: this.targetId });
    }
}

module.exports = { Browser, findChromium };
