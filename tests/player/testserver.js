'use strict';
// A small web server for the browser tests: serves a folder and files held in memory on
// 127.0.0.1 at a free port. Tests change or remove a file between two reads of the page, and see
// how often each address was asked for.

const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.txt': 'text/plain',
    '.au': 'audio/basic',
    '.png': 'image/png',
    '.gif': 'image/gif',
    '.jpg': 'image/jpeg',
    '.wav': 'audio/wav',
};

class TestServer {
    constructor(root) {
        this.root = root ? path.resolve(root) : null;
        this.files = new Map();
        this.hits = new Map();
        this.gates = new Map();
        this.server = http.createServer((req, res) => this.answer(req, res));
    }

    start() {
        return new Promise((resolve, reject) => {
            this.server.once('error', reject);
            this.server.listen(0, '127.0.0.1', () => {
                this.port = this.server.address().port;
                this.origin = `http://127.0.0.1:${this.port}`;
                resolve(this);
            });
        });
    }

    stop() {
        return new Promise((resolve) => {
            if (this.server.closeAllConnections) this.server.closeAllConnections();
            this.server.close(() => resolve());
        });
    }

    // Serves bytes or text under an address path such as "/headline.txt"; null removes it (404).
    put(urlPath, body, type) {
        if (body === null) this.files.delete(urlPath);
        else this.files.set(urlPath, { body: Buffer.from(body), type });
    }

    // Keeps the answers for an address path waiting until the returned function is called, so a
    // test decides what happens on the page while a read is still under way.
    hold(urlPath) {
        let release;
        const gate = new Promise((resolve) => { release = resolve; });
        this.gates.set(urlPath, gate);
        return () => {
            if (this.gates.get(urlPath) === gate) this.gates.delete(urlPath);
            release();
        };
    }

    url(urlPath) {
        return this.origin + urlPath;
    }

    count(urlPath) {
        return this.hits.get(urlPath) || 0;
    }

    answer(req, res) {
        const urlPath = decodeURIComponent(new URL(req.url, 'http://x').pathname);
        this.hits.set(urlPath, this.count(urlPath) + 1);
        const gate = this.gates.get(urlPath);
        if (gate) gate.then(() => this.send(req, res, urlPath));
        else this.send(req, res, urlPath);
    }

    send(req, res, urlPath) {
        const type = (p) => TYPES[path.extname(p).toLowerCase()] || 'application/octet-stream';
        let file = this.files.get(urlPath);
        if (!file && this.root) {
            const full = path.join(this.root, urlPath);
            if (full.startsWith(this.root + path.sep) && fs.existsSync(full) &&
                fs.statSync(full).isFile())
                file = { body: fs.readFileSync(full) };
        }
        if (!file) {
            res.writeHead(404, { 'Content-Type': 'text/plain' });
            res.end('not found');
            return;
        }
        res.writeHead(200, {
            'Content-Type': file.type || type(urlPath),
            'Content-Length': file.body.length,
            'Cache-Control': 'no-store',
        });
        res.end(req.method === 'HEAD' ? undefined : file.body);
    }
}

module.exports = { TestServer };
