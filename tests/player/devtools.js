'use strict';
// Headless Chromium driven through the DevTools protocol over a pipe (no sockets, no packages).

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

class Browser {
    static async launch() {
        const b = new Browser();
        b.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tickora-chromium-'));
        b.proc = spawn(process.env.CHROMIUM || 'chromium', [
            '--headless=new', '--remote-debugging-pipe', '--no-first-run',
            '--no-default-browser-check', '--disable-gpu', '--no-sandbox',
            '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
            `--user-data-dir=${b.profile}`, 'about:blank',
        ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
        b.next = 1;
        b.waiting = new Map();
        b.listeners = [];
        let buffer = Buffer.alloc(0);
        b.proc.stdio[4].on('data', (chunk) => {
            buffer = Buffer.concat([buffer, chunk]);
            let end;
            while ((end = buffer.indexOf(0)) >= 0) {
                const msg = JSON.parse(buffer.subarray(0, end).toString());
                buffer = buffer.subarray(end + 1);
                b.dispatch(msg);
            }
        });
        b.proc.stderr.on('data', () => {});
        b.exited = new Promise((resolve) => b.proc.on('exit', resolve));
        return b;
    }

    dispatch(msg) {
        if (msg.id && this.waiting.has(msg.id)) {
            const { resolve, reject } = this.waiting.get(msg.id);
            this.waiting.delete(msg.id);
            if (msg.error) reject(new Error(msg.error.message));
            else resolve(msg.result);
        } else if (msg.method) {
            for (const l of this.listeners) l(msg);
        }
    }

    send(method, params = {}, sessionId) {
        const id = this.next++;
        const msg = { id, method, params };
        if (sessionId) msg.sessionId = sessionId;
        this.proc.stdio[3].write(JSON.stringify(msg) + '\0');
        return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
    }

    async newPage() {
        const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
        const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
        const page = new Page(this, sessionId, targetId);
        await page.send('Runtime.enable');
        await page.send('Page.enable');
        return page;
    }

    async close() {
        try { await this.send('Browser.close'); } catch (e) { /* gone already */ }
        await Promise.race([this.exited, new Promise((r) => setTimeout(r, 3000))]);
        this.proc.kill();
        fs.rmSync(this.profile, { recursive: true, force: true });
    }
}

class Page {
    constructor(browser, sessionId, targetId) {
        this.browser = browser;
        this.sessionId = sessionId;
        this.targetId = targetId;
        this.console = [];
        browser.listeners.push((msg) => {
            if (msg.sessionId !== sessionId) return;
            if (msg.method === 'Runtime.consoleAPICalled')
                this.console.push({ type: msg.params.type,
                    text: msg.params.args.map((a) => a.value ?? a.description).join(' ') });
            if (msg.method === 'Runtime.exceptionThrown')
                this.console.push({ type: 'exception',
                    text: msg.params.exceptionDetails.exception?.description ?? '' });
        });
    }

    send(method, params) {
        return this.browser.send(method, params, this.sessionId);
    }

    close() {
        return this.browser.send('Target.closeTarget', { targetId: this.targetId });
    }

    async goto(url, beforeLoad) {
        if (beforeLoad)
            await this.send('Page.addScriptToEvaluateOnNewDocument', { source: beforeLoad });
        const loaded = new Promise((resolve) => {
            const l = (msg) => {
                if (msg.sessionId === this.sessionId && msg.method === 'Page.loadEventFired') {
                    this.browser.listeners.splice(this.browser.listeners.indexOf(l), 1);
                    resolve();
                }
            };
            this.browser.listeners.push(l);
        });
        await this.send('Page.navigate', { url });
        await loaded;
    }

    // Runs an expression (awaiting a promise) in the page and returns its value.
    async eval(expression) {
        const r = await this.send('Runtime.evaluate',
            { expression, awaitPromise: true, returnByValue: true, userGesture: false });
        if (r.exceptionDetails)
            throw new Error(r.exceptionDetails.exception?.description ?? r.exceptionDetails.text);
        return r.result.value;
    }

    async mouse(type, x, y, extra = {}) {
        await this.send('Input.dispatchMouseEvent', { type, x, y, button: 'none', ...extra });
    }

    async click(x, y, clickCount = 1) {
        await this.mouse('mousePressed', x, y, { button: 'left', buttons: 1, clickCount });
        await this.mouse('mouseReleased', x, y, { button: 'left', buttons: 0, clickCount });
    }

    async key(key, code, keyCode) {
        for (const type of ['keyDown', 'keyUp'])
            await this.send('Input.dispatchKeyEvent', { type, key, code, windowsVirtualKeyCode: keyCode,
                text: type === 'keyDown' && key.length === 1 ? key : undefined });
    }

    warnings() {
        return this.console.filter((c) => c.type === 'warning').map((c) => c.text);
    }
}

module.exports = { Browser };
