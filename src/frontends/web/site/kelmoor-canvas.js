// The canvas 2D calls the game's painter makes (src/frontends/web/canvas_painter.cpp), shared
// by the game's page and the level editor's: kelmoorCanvas(canvas) returns the drawing
// functions the painter calls as Module.kh.draw. Colours come packed 0xRRGGBBAA.
window.kelmoorCanvas = function (canvas) {
  'use strict';
  const ctx = canvas.getContext('2d', { alpha: false });
  const colours = new Map();
  function css(c) {
    let s = colours.get(c);
    if (s === undefined) {
      s = 'rgba(' + (c >>> 24) + ',' + ((c >>> 16) & 255) + ',' + ((c >>> 8) & 255) + ',' + ((c & 255) / 255).toFixed(4) + ')';
      if (colours.size > 4096) colours.clear();
      colours.set(c, s);
    }
    return s;
  }
  function paint(fill, stroke, width) {
    if (fill) { ctx.fillStyle = css(fill); ctx.fill(); }
    if (stroke) { ctx.strokeStyle = css(stroke); ctx.lineWidth = width; ctx.stroke(); }
  }
  function roundRectPath(l, t, r, b, rx, ry) {
    rx = Math.max(0, Math.min(rx, (r - l) / 2));
    ry = Math.max(0, Math.min(ry, (b - t) / 2));
    ctx.moveTo(l + rx, t);
    ctx.lineTo(r - rx, t);
    ctx.ellipse(r - rx, t + ry, rx, ry, 0, -Math.PI / 2, 0);
    ctx.lineTo(r, b - ry);
    ctx.ellipse(r - rx, b - ry, rx, ry, 0, 0, Math.PI / 2);
    ctx.lineTo(l + rx, b);
    ctx.ellipse(l + rx, b - ry, rx, ry, 0, Math.PI / 2, Math.PI);
    ctx.lineTo(l, t + ry);
    ctx.ellipse(l + rx, t + ry, rx, ry, 0, Math.PI, Math.PI * 1.5);
    ctx.closePath();
  }
  const fonts = new Map();
  function font(px, bold) {
    const key = px * 2 + (bold ? 1 : 0);
    let f = fonts.get(key);
    if (!f) { f = (bold ? '700 ' : '400 ') + px + 'px KelmoorSans, "DejaVu Sans", sans-serif'; fonts.set(key, f); }
    return f;
  }
  const widths = new Map();
  const metricsOf = new Map();
  let clipped = false;
  const draw = {
    frames: 0,
    begin(w, h) {
      if (clipped) { ctx.restore(); clipped = false; }
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.shadowColor = 'transparent';
      ctx.lineJoin = 'miter';
      ctx.textBaseline = 'alphabetic';
      ctx.textAlign = 'left';
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, w, h);
      draw.frames++;
    },
    scissor(all, l, t, r, b) {
      if (clipped) { ctx.restore(); clipped = false; }
      if (all) return;
      ctx.save();
      clipped = true;
      const x = Math.round(l), y = Math.round(t);
      ctx.beginPath();
      ctx.rect(x, y, Math.max(Math.round(r) - x, 1), Math.max(Math.round(b) - y, 1));
      ctx.clip();
    },
    rect(l, t, r, b, fill, stroke, width) {
      if (fill) { ctx.fillStyle = css(fill); ctx.fillRect(l, t, r - l, b - t); }
      if (stroke) { ctx.strokeStyle = css(stroke); ctx.lineWidth = width; ctx.strokeRect(l, t, r - l, b - t); }
    },
    roundRect(l, t, r, b, rx, ry, fill, stroke, width) {
      ctx.beginPath();
      roundRectPath(l, t, r, b, rx, ry);
      paint(fill, stroke, width);
    },
    ellipse(l, t, r, b, fill, stroke, width) {
      if (r - l <= 0 || b - t <= 0) return;
      ctx.beginPath();
      ctx.ellipse((l + r) / 2, (t + b) / 2, (r - l) / 2, (b - t) / 2, 0, 0, Math.PI * 2);
      paint(fill, stroke, width);
    },
    path(xy, closed, fill, stroke, width) {
      ctx.beginPath();
      ctx.moveTo(xy[0], xy[1]);
      for (let i = 2; i < xy.length; i += 2) ctx.lineTo(xy[i], xy[i + 1]);
      if (closed) ctx.closePath();
      paint(fill, stroke, width);
    },
    glow(l, t, r, b, rx, ry, strength, rgb, inner, round) {
      // A soft halo by shadow blur: the shape that casts it is clipped away, so only the
      // shadow shows, outside the bounds (or inside them for an inner glow). A round clip's
      // shape is the ellipse inscribed in its bounds, so the halo rings its disc.
      const colour = 'rgba(' + (rgb >>> 16) + ',' + ((rgb >>> 8) & 255) + ',' + (rgb & 255) + ',' +
                     Math.min(1, strength * 2).toFixed(4) + ')';
      const reach = (rx + ry) / 2;
      const cx = round ? (r - l) / 2 : Math.min(r - l, b - t) / 6;
      const cy = round ? (b - t) / 2 : cx;
      ctx.save();
      ctx.shadowColor = colour;
      ctx.shadowBlur = reach * 0.8;
      ctx.fillStyle = colour;
      ctx.beginPath();
      if (!inner) {
        ctx.rect(l - 2 * rx, t - 2 * ry, r - l + 4 * rx, b - t + 4 * ry);
        roundRectPath(l, t, r, b, cx, cy);
        ctx.clip('evenodd');
        ctx.beginPath();
        roundRectPath(l, t, r, b, cx, cy);
        ctx.fill();
      } else {
        const ix = round ? cx : 0, iy = round ? cy : 0;
        roundRectPath(l, t, r, b, ix, iy);
        ctx.clip();
        ctx.beginPath();
        ctx.rect(l - 3 * rx, t - 3 * ry, r - l + 6 * rx, b - t + 6 * ry);
        roundRectPath(l, t, r, b, ix, iy);
        ctx.fill('evenodd');
      }
      ctx.restore();
    },
    text(s, x, y, px, stretch, bold, colour) {
      ctx.font = font(px, bold);
      ctx.fillStyle = css(colour);
      if (Math.abs(stretch - 1) < 0.01) {
        ctx.fillText(s, x, y);
      } else {
        ctx.setTransform(stretch, 0, 0, 1, x, 0);
        ctx.fillText(s, 0, y);
        ctx.setTransform(1, 0, 0, 1, 0, 0);
      }
    },
    measure(s, px, bold) {
      const key = font(px, bold) + '|' + s;
      let w = widths.get(key);
      if (w === undefined) {
        ctx.font = font(px, bold);
        w = ctx.measureText(s).width;
        if (widths.size > 20000) widths.clear();
        widths.set(key, w);
      }
      return w;
    },
    metrics(px, bold) {
      const key = px * 2 + (bold ? 1 : 0);
      let m = metricsOf.get(key);
      if (!m) {
        ctx.font = font(px, bold);
        const t = ctx.measureText('Hg');
        const ascent = t.fontBoundingBoxAscent !== undefined ? t.fontBoundingBoxAscent : px * 0.93;
        const descent = t.fontBoundingBoxDescent !== undefined ? t.fontBoundingBoxDescent : px * 0.24;
        m = { ascent: Math.round(ascent), skip: Math.round(ascent + descent) };
        metricsOf.set(key, m);
      }
      return m;
    },
  };
  return draw;
};
