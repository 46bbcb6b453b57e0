// audio

/* ----------------------------------------------------------------- audio ---------- */

// Sun .au files (8-bit mu-law) are decoded here for Web Audio, since browsers do not play
// them; other formats the browser decodes. Sound waits for the visitor's first interaction
// with the page (the browsers' autoplay rule).

var AU_MAX_BYTES = 16 * 1024 * 1024;
var MULAW_BASE = [0, 132, 396, 924, 1980, 4092, 8316, 16764];

// One mu-law byte as a 16-bit linear value (ITU-T G.711).
function mulawToLinear(u) {
    var c = ~u & 0xff;
    var segment = (c >> 4) & 7;
    var magnitude = MULAW_BASE[segment] + ((c & 15) << (segment + 3));
    return (c & 0x80) ? 0 - magnitude : magnitude;
}

// Checks a Sun audio header and decodes its samples. Accepts only what the designer's audio
// check accepts: 8-bit mu-law, 8000 to 8012 Hz, one channel. Returns {rate, samples} with
// samples in -1..1, or throws an Error whose message says what is wrong.
function decodeAu(bytes) {
    if (!(bytes instanceof Uint8Array)) bytes = new Uint8Array(bytes);
    if (bytes.length < 24) throw new Error('too short for a Sun audio header');
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    if (view.getUint32(0) !== 0x2e736e64) throw new Error('not a Sun audio file');
    var offset = view.getUint32(4);
    var encoding = view.getUint32(12);
    var rate = view.getUint32(16);
    var channels = view.getUint32(20);
    if (offset < 24) throw new Error('data offset ' + offset + ' is inside the header');
    if (encoding !== 1) throw new Error('encoding ' + encoding + ' is not 8-bit mu-law');
    if (rate < 8000 || rate > 8012) throw new Error('sample rate ' + rate + ' is not 8000 Hz');
    if (channels !== 1) throw new Error(channels + ' channels instead of one');
    if (offset > bytes.length) throw new Error('the file ends inside its annotation');
    var samples = new Float32Array(bytes.length - offset);
    for (var i = 0; i < samples.length; i++)
        samples[i] = mulawToLinear(bytes[offset + i]) / 32768;
    return { rate: rate, samples: samples };
}

function isAu(bytes) {
    return bytes.length >= 4 && bytes[0] === 0x2e && bytes[1] === 0x73 && bytes[2] === 0x6e &&
        bytes[3] === 0x64;
}

// The page's sound: one AudioContext, made on the first interaction, shared by every ticker.
// Before that interaction a Loop request is kept (the last one wins) and started then; a Play
// request is dropped, since a one-off sound heard later would be out of context.
function AudioGate(env) {
    this.env = env;
    this.context = null;
    this.unlocked = false;
    this.pending = null;
    this.buffers = Object.create(null);
    this.playing = [];
    this.onUnlock = this.unlock.bind(this);
    var doc = env.document;
    if (doc) {
        ['pointerdown', 'keydown', 'touchend'].forEach(function (type) {
            doc.addEventListener(type, this.onUnlock, true);
        }, this);
    }
}

AudioGate.prototype.unlock = function () {
    if (this.unlocked) return;
    this.unlocked = true;
    var doc = this.env.document;
    if (doc) {
        ['pointerdown', 'keydown', 'touchend'].forEach(function (type) {
            doc.removeEventListener(type, this.onUnlock, true);
        }, this);
    }
    var Ctx = this.env.AudioContext;
    if (Ctx) {
        try {
            this.context = new Ctx();
            if (this.context.state === 'suspended' && this.context.resume)
                this.context.resume().catch(function () {});
        } catch (e) {
            this.context = null;
            this.env.warn('sound is not available in this browser: ' + e.message);
        }
    }
    var p = this.pending;
    this.pending = null;
    if (p) this.request(p.owner, p.url, 1);
};

// mode 0 play, 1 loop, 2 stop; owner is the ticker, so one ticker's Stop leaves others alone.
AudioGate.prototype.request = function (owner, url, mode) {
    if (mode === 2) {
        if (this.pending && this.pending.url === url && this.pending.owner === owner)
            this.pending = null;
        this.stop(owner, url);
        return;
    }
    if (!this.unlocked) {
        if (mode === 1) this.pending = { owner: owner, url: url };
        return;
    }
    if (!this.context) return;
    var self = this;
    this.load(url).then(function (buffer) {
        if (!buffer) return;
        var source = self.context.createBufferSource();
        source.buffer = buffer;
        source.loop = mode === 1;
        source.connect(self.context.destination);
        var entry = { owner: owner, url: url, source: source };
        self.playing.push(entry);
        source.onended = function () {
            var i = self.playing.indexOf(entry);
            if (i >= 0) self.playing.splice(i, 1);
        };
        source.start();
    });
};

AudioGate.prototype.stop = function (owner, url) {
    this.playing = this.playing.filter(function (entry) {
        if (entry.owner !== owner || (url && entry.url !== url)) return true;
        try { entry.source.stop(); } catch (e) { /* already ended */ }
        return false;
    });
    if (!url && this.pending && this.pending.owner === owner) this.pending = null;
};

// Fetches and decodes once per address; a failure is warned about and retried next time.
var AUDIO_CACHE = 32;

AudioGate.prototype.load = function (url) {
    var cached = this.buffers[url];
    if (cached) return cached;
    // Addresses made from variables could each be new: keep only the latest few decoded.
    var names = Object.keys(this.buffers);
    if (names.length >= AUDIO_CACHE) delete this.buffers[names[0]];
    var self = this;
    var env = this.env;
    var promise = env.fetch(url).then(function (response) {
        if (!response.ok) throw new Error('the server answered ' + response.status);
        var size = Number(response.headers.get('Content-Length'));
        if (size > AU_MAX_BYTES) throw new Error('the file is larger than 16 MB');
        return response.arrayBuffer();
    }).then(function (data) {
        if (data.byteLength > AU_MAX_BYTES) throw new Error('the file is larger than 16 MB');
        var bytes = new Uint8Array(data);
        if (isAu(bytes)) {
            var au = decodeAu(bytes);
            var buffer = self.context.createBuffer(1, Math.max(1, au.samples.length), au.rate);
            buffer.getChannelData(0).set(au.samples);
            return buffer;
        }
        return self.context.decodeAudioData(data);
    }).catch(function (e) {
        delete self.buffers[url];
        env.warn('cannot play the sound ' + url + ': ' + (e && e.message || e));
        return null;
    });
    this.buffers[url] = promise;
    return promise;
};

export { AU_MAX_BYTES, MULAW_BASE, mulawToLinear, decodeAu, isAu, AudioGate, AUDIO_CACHE };
