// layout

/* ---------------------------------------------------------------- styles ---------- */

var MODE = { SMOOTH: 0, TYPED: 1, FADE_PAGE: 2, TYPED_PAGE: 3, FADE_SINGLE: 4,
    TYPED_SINGLE: 5, SMOOTH_OUT: 6, SMOOTH_IN: 7, TYPED_OUT: 8, TYPED_IN: 9 };

// The vertical arrangement of one cycle: each line's offset from the first and whether it
// starts a block. `heights` are measured; `starts` are the headlines' block flags.
/**
 * @param {number[]} heights
 * @param {Array<number|boolean>} starts
 * @param {import('./types.js').Project} p blockSpacing and lineSpacing
 * @returns {import('./types.js').Layout}
 */
function arrange(heights, starts, p) {
    var y = 0, lines = [];
    for (var i = 0; i < heights.length; ++i) {
        if (i > 0)
            y += starts[i] ? p.blockSpacing : p.lineSpacing;
        lines.push({ y: y, h: heights[i], block: i === 0 || !!starts[i] });
        y += heights[i];
    }
    return { lines: lines, total: y };
}

export { MODE, arrange };
