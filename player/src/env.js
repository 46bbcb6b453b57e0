// Where the player runs: the page's window, or Node's global object under the tests.

/** @type {any} */
export const root = typeof window !== 'undefined' ? window : globalThis;

/** True in a browser page, false under Node. */
export const hasDom = typeof document !== 'undefined' && typeof window !== 'undefined';
