// Round trip: the model the player reads in Chromium from pages that the designer's own
// generator writes (page and preview form, keywords as words and as tokens) equals the values
// of the projects they were made from: the golden fixtures and a few hundred seeded random
// projects.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const { Browser } = require('./chromium.js');
const { Site } = require('./browserfixture.js');

const fixturesTool = process.env.TICKORA_PLAYER_FIXTURES;
const data = process.env.TICKORA_TEST_DATA || path.join(__dirname, '..', 'data');

function fixtures() {
    const golden = path.join(data, 'golden');
    const files = fs.readdirSync(golden).filter((f) => f.endsWith('.tkr'))
        .map((f) => path.join(golden, f));
    const run = (args) => JSON.parse(execFileSync(fixturesTool, args,
        { maxBuffer: 256 * 1024 * 1024 }).toString('utf8'));
    return run(files).concat(run(['--random', '300', '20261214']));
}

// The player's model in the shape of the project's values: file names for image and audio
// positions, only the fields the project has.
function normalize(m) {
    const project = Object.assign({}, m.project);
    project.bgImageName = m.images[project.bgImage] === undefined ? null
        : m.images[project.bgImage];
    project.fgImageName = m.images[project.fgImage] === undefined ? null
        : m.images[project.fgImage];
    delete project.bgImage;
    delete project.fgImage;
    const action = (a) => {
        const out = Object.assign({}, a);
        delete out.at;
        if (out.audio !== undefined) {
            out.audioName = m.audio[out.audio];
            delete out.audio;
        }
        return out;
    };
    return {
        name: m.name, width: m.width, height: m.height, project, names: m.names,
        headlines: m.headlines.map((h) => ({
            type: h.type, align: h.align, color: h.color, block: h.block,
            imageName: h.type === 1 ? m.images[h.image] : null, text: h.text, font: h.font,
            fontSize: h.fontSize, fontStyle: h.fontStyle, expires: h.expires,
            commences: h.commences, days: h.days, url: h.url, target: h.target,
            status: h.status })),
        events: m.events.map((e) => ({ name: e.name, standard: e.standard,
            actions: e.actions.map(action) })),
        skipped: m.skipped
    };
}

// Every text travels escaped and reads back as typed; only a carriage return is dropped.
const asCarried = (text) => (typeof text === 'string' ? text.replace(/\r/g, '') : text);

test('the player reads back every value of the projects behind the pages', async (t) => {
    assert.ok(fixturesTool, 'TICKORA_PLAYER_FIXTURES names the fixture tool');
    const all = fixtures();
    const carriedAction = (a) => {
        for (const k of ['text', 'url', 'target', 'file', 'project'])
            if (k in a) a[k] = asCarried(a[k]);
        if (Array.isArray(a.args)) a.args = a.args.map(asCarried);
        if (Array.isArray(a.actions)) a.actions.forEach(carriedAction);
    };
    for (const f of all) {
        for (const h of f.expected.headlines)
            for (const k of ['text', 'font', 'url', 'target', 'status'])
                h[k] = asCarried(h[k]);
        for (const e of f.expected.events) e.actions.forEach(carriedAction);
        for (const k of ['days', 'months', 'meridiems'])
            if (f.expected.names && f.expected.names[k])
                f.expected.names[k] = f.expected.names[k].map(asCarried);
    }
    assert.ok(all.length >= 305);
    const browser = await Browser.launch();
    const site = new Site();
    t.after(async () => {
        await browser.close();
        site.remove();
    });
    const page = await browser.newPage();
    await page.goto(site.write('blank.html', '<script src="Tickora.js"></script>'));
    await page.eval(`window.readPage = (html) => {
        const doc = new DOMParser().parseFromString(html, 'text/html');
        return Tickora.readApplet(doc.querySelector('applet'));
    }`);
    let compared = 0;
    for (let start = 0; start < all.length; start += 40) {
        const batch = all.slice(start, start + 40);
        const texts = [];
        for (const f of batch)
            for (const form of Object.keys(f.pages))
                texts.push(f.pages[form]);
        const models = await page.eval(`${JSON.stringify(texts)}.map(readPage)`);
        let k = 0;
        for (const f of batch) {
            for (const form of Object.keys(f.pages)) {
                const got = normalize(models[k++]);
                assert.deepEqual(got.skipped, [], `${f.origin} ${form}`);
                delete got.skipped;
                assert.deepEqual(got, f.expected, `${f.origin} ${form}`);
                ++compared;
            }
        }
    }
    assert.equal(compared, all.length * 4);
});
