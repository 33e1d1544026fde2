'use strict';
// Uses the generated order page in the system's headless Chromium as a customer would:
// quantities, options, totals and tax, every mandatory check, the POST to a loopback stub
// form mailer, the scrambled hidden values, cookies across a reload and the counter limit.
//
// usage: node order-page.test.js <page folder with fixture.json> <artifact folder>

const fs = require('fs');
const path = require('path');
const http = require('http');
const os = require('os');
const assert = require('assert/strict');
const { chromium } = require('playwright-core');

const pageDir = path.resolve(process.argv[2] || '.');
const artifactDir = path.resolve(process.argv[3] || path.join(pageDir, 'artifacts'));
const fixture = JSON.parse(fs.readFileSync(path.join(pageDir, 'fixture.json'), 'utf8'));
const CHROMIUM = process.env.KALUMO_CHROMIUM || '/usr/bin/chromium';

let passed = 0;
let failed = 0;
const results = [];

async function step(name, fn) {
  try {
    await fn();
    passed++;
    results.push(`PASS ${name}`);
    console.log(`PASS ${name}`);
  } catch (e) {
    failed++;
    results.push(`FAIL ${name}`);
    console.log(`FAIL ${name}\n${e && e.stack ? e.stack : e}`);
  }
}

// ---------------------------------------------------------------- stub form mailer

const posts = [];
const PIXEL = Buffer.from('R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7', 'base64');

function serve(req, res) {
  const url = new URL(req.url, 'http://127.0.0.1');
  if (req.method === 'POST' && url.pathname === '/formmailer.php') {
    const chunks = [];
    req.on('data', (c) => chunks.push(c));
    req.on('end', async () => {
      const body = Buffer.concat(chunks);
      const form = await new Response(body, { headers: { 'content-type': req.headers['content-type'] } }).formData();
      const fields = {};
      const files = {};
      const names = [];
      for (const [k, v] of form.entries()) {
        names.push(k);
        if (typeof v === 'string') fields[k] = v;
        else files[k] = { name: v.name, size: v.size };
      }
      posts.push({ fields, files, names });
      res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      res.end('<!DOCTYPE html><html lang="de"><head><title>Danke</title></head><body><p>Danke</p></body></html>');
    });
    return;
  }
  if (req.method === 'GET' && url.pathname === '/formmailer.php' && url.searchParams.get('action') === 'captcha') {
    res.writeHead(200, { 'content-type': 'image/gif' });
    res.end(PIXEL);
    return;
  }
  if (req.method === 'GET' && url.pathname === '/favicon.ico') {
    res.writeHead(204);
    res.end();
    return;
  }
  const file = path.join(pageDir, path.basename(url.pathname));
  if (req.method === 'GET' && file.endsWith('.htm') && fs.existsSync(file)) {
    res.writeHead(200, { 'content-type': 'text/html' });
    res.end(fs.readFileSync(file));
    return;
  }
  res.writeHead(404);
  res.end();
}

// ---------------------------------------------------------------- expectations

function money(v) {
  return v.toFixed(2).replace('.', ',') + ' ' + fixture.currency;
}

// Line amount of article i (with surcharges) for a quantity and chosen surcharge entries.
function lineAmount(a, state) {
  const surcharge = (state.options || []).reduce((s, v) => s + v, 0);
  if (a.type === 0) return state.qty * a.price + state.qty * surcharge;
  if (a.type === 1) return a.price + surcharge;
  if (a.type === 2) return state.checked ? a.price + surcharge : 0;
  return 0;
}

// Netto adds the tax rounded to the cent, a half cent up, worked out in whole cents.
function totals(states, mode) {
  let sum = 0;
  let tax = 0;
  let taxHundredths = 0;
  fixture.articles.forEach((a, i) => {
    const amount = lineAmount(a, states[i]);
    sum += amount;
    tax += (amount * a.tax) / (a.tax + 100);
    taxHundredths += Math.round(amount * 100) * a.tax;
  });
  if (mode === 'brutto') return { grand: sum, tax };
  const added = Math.floor((taxHundredths + 50) / 100) / 100;
  return { grand: sum + added, tax: added };
}

// A shop's carts: what each must show, worked out in whole cents. Netto adds the tax of all
// lines rounded to the cent, a half cent up; brutto shows the tax contained in the lines as
// the page has always computed it.
function cents(v) {
  return `${Math.floor(v / 100)},${String(v % 100).padStart(2, '0')} ${fixture.carts.currency}`;
}

function cartExpectation(cart, mode) {
  const c = fixture.carts;
  let lines = 0;
  let taxHundredths = 0;
  let contained = 0;
  c.articles.forEach((a, i) => {
    const qty = a.type === 1 ? 1 : cart.qty[i] || 0;
    const surcharge = a.surcharges.length ? a.surcharges[cart.option[i] || 0] : 0;
    lines += qty * (a.cents + surcharge);
    taxHundredths += qty * (a.cents + surcharge) * a.tax;
    // As the page's script adds it up, in its order.
    contained += ((qty * (a.cents / 100) + qty * (surcharge / 100)) * a.tax) / (a.tax + 100);
  });
  if (mode === 'brutto') {
    return { tax: contained.toFixed(2).replace('.', ',') + ' ' + c.currency, total: cents(lines) };
  }
  const tax = Math.floor((taxHundredths + 50) / 100);
  return { tax: cents(tax), total: cents(lines + tax) };
}

// Puts each cart into the page and reads back tax and total as shown.
async function shownForCarts(page, carts) {
  return page.evaluate((list) => list.map((cart) => {
    const f = document.TarvFORM;
    cart.qty.forEach((q, i) => {
      if (f[`b_anz${i}`] && f[`b_anz${i}`].type === 'text') f[`b_anz${i}`].value = String(q);
    });
    Object.entries(cart.option).forEach(([i, k]) => { f[`b_opt${i}_0`].selectedIndex = k; });
    preisUpdateArt();
    return { tax: document.getElementById('kalumo-mwst').value, total: document.getElementById('kalumo-gesamt').value };
  }), carts);
}

// The carts a customer reported, and many more drawn the same way every run.
function cartsToTry() {
  const kaffee = { qty: [0, 0, 0, 0, 0], option: { 1: 1 } };
  const reported = [
    { qty: [40, 0, 0, 0, 0], option: { 1: 0 } },
    { ...kaffee, qty: [0, 23, 0, 0, 0] },
    { ...kaffee, qty: [0, 8, 0, 0, 0] },
  ];
  let seed = 20261214;
  const next = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % n;
  };
  const drawn = [];
  for (let n = 0; n < 10572; n++) {
    const qty = [0, 1, 2, 3, 4].map(() => (next(3) === 0 ? next(60) : 0));
    drawn.push({ qty, option: { 1: next(2) } });
  }
  return reported.concat(drawn);
}

function unscramble(b64) {
  const bytes = Buffer.from(b64, 'base64');
  for (let n = 0; n < bytes.length; n++) bytes[n] ^= fixture.key;
  return bytes.toString('latin1');
}

// ---------------------------------------------------------------- page helpers

async function value(page, name) {
  return page.$eval(`[name="${name}"]`, (el) => el.value);
}

async function setQuantity(page, i, text) {
  const box = page.locator(`input[name="b_anz${i}"]`);
  await box.fill(text);
  await box.press('Tab');
}

async function expectTotals(page, states, mode) {
  for (let i = 0; i < fixture.articles.length; i++) {
    const a = fixture.articles[i];
    if (a.type === 1 || a.type === 0 || a.type === 2) {
      const shown = await value(page, `b_ges${i}`);
      assert.equal(shown, money(lineAmount(a, states[i])), `line total of article ${i} (${a.name})`);
    }
  }
  const t = totals(states, mode);
  assert.equal(await value(page, 'b_gesamt'), money(t.grand), 'grand total');
  assert.equal(await value(page, 'b_mwst'), money(t.tax), 'tax');
}

function freshStates() {
  return fixture.articles.map((a) => ({ qty: 0, checked: false, options: a.options.map(() => 0) }));
}

async function newPage(context, errors) {
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(`pageerror: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(`console: ${m.text()}`);
  });
  return page;
}

// Clicks the send button and returns the alert text, or null when no alert came.
async function submitExpectingAlert(page) {
  let message = null;
  const handler = async (d) => {
    message = d.message();
    await d.accept();
  };
  page.once('dialog', handler);
  await page.click('input[type="submit"]');
  await page.waitForTimeout(150);
  page.off('dialog', handler);
  return message;
}

// ---------------------------------------------------------------- the run

async function main() {
  fs.mkdirSync(artifactDir, { recursive: true });
  const server = http.createServer(serve);
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const base = `http://127.0.0.1:${server.address().port}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalumo-chromium-'));

  const errors = [];
  let context = null;
  try {
    // A fresh profile for every run; the system's Chromium, never a downloaded one.
    context = await chromium.launchPersistentContext(profile, {
      executablePath: CHROMIUM,
      headless: true,
      viewport: { width: 1100, height: 1400 },
      args: [
        '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ],
    });
    context.setDefaultTimeout(10000);
    const page = await newPage(context, errors);
    const brutto = `${base}/${fixture.pages.brutto}`;
    await page.goto(brutto, { waitUntil: 'load' });
    const states = freshStates();
    fixture.articles.forEach((a, i) => {
      if (a.type === 1) states[i].qty = 1;
    });

    await step('page loads without script errors and shows the starting totals', async () => {
      assert.deepEqual(errors, []);
      await expectTotals(page, states, 'brutto');
      assert.equal(await page.title(), fixture.title);
    });

    const q = fixture.articles.findIndex((a) => a.type === 0 && a.options.length === 0);
    await step('odd quantities count as whole numbers: 2abc, 2.5 and -1', async () => {
      for (const [typed, whole] of [['2abc', 2], ['2.5', 2], ['-1', 0], ['3', 3]]) {
        await setQuantity(page, q, typed);
        states[q].qty = whole;
        assert.equal(await value(page, `b_anz${q}`), String(whole), `quantity box after ${typed}`);
        await expectTotals(page, states, 'brutto');
      }
    });

    await step('surcharge options, fixed charges and check-box articles add up', async () => {
      for (let i = 0; i < fixture.articles.length; i++) {
        const a = fixture.articles[i];
        if (a.type === 0 && i !== q) {
          await setQuantity(page, i, '3');
          states[i].qty = 3;
        }
        if (a.type === 2) {
          await page.click(`input[name="b_anz${i}"]`);
          states[i].checked = true;
        }
        for (let j = 0; j < a.options.length; j++) {
          const o = a.options[j];
          if (o.type !== 'Price' || o.entries.length < 2) continue;
          const k = o.entries.length - 1;
          await page.selectOption(`select[name="b_opt${i}_${j}"]`, { index: k });
          states[i].options[j] = o.entries[k].price;
        }
        await expectTotals(page, states, 'brutto');
      }
      assert.deepEqual(errors, []);
    });

    await step('the counter stops at its limit', async () => {
      const c = fixture.counter;
      const area = page.locator(`textarea[name="${c.name}"]`);
      await area.click();
      await page.keyboard.type('x'.repeat(c.limit + 7));
      const text = await value(page, c.name);
      assert.equal(text.length, c.limit, 'text length');
      assert.equal(await value(page, `anzeige_${c.name}`), '0', 'counter box');
      await area.fill('');
      await area.press('a');
      assert.equal(await value(page, `anzeige_${c.name}`), String(c.limit - 1), 'counter after one character');
      await area.fill('');
    });

    await step('the counter cuts a text at most to its limit and holds text that comes without a key', async () => {
      const c = fixture.counter;
      const area = page.locator(`textarea[name="${c.name}"]`);
      // 53 characters at once, as a paste from the menu or a drop puts them in.
      const note = 'Bitte klingeln Sie zweimal, die Klingel ist zu leise.';
      await area.fill(note);
      assert.equal(await value(page, c.name), note.slice(0, c.limit), 'text put in without a key');
      assert.equal(await value(page, `anzeige_${c.name}`), '0', 'counter box');
      // A longer text the script has not seen (as a restored form holds it): a key keeps its start.
      const wish = "Für Oma's 80. – „Alles Gute“";
      await area.evaluate((el, text) => { el.value = text; }, wish);
      await area.click();
      await area.press('End');
      assert.equal(await value(page, c.name), wish.slice(0, c.limit), 'after a key');
      // A key at the limit changes nothing.
      await area.press('Home');
      await page.keyboard.type('X');
      assert.equal(await value(page, c.name), wish.slice(0, c.limit), 'a key at the limit');
      await area.fill('');
      assert.deepEqual(errors, []);
    });

    await step('each mandatory check blocks the send with its message', async () => {
      const expected = fixture.checks.map((c) => c.message);
      const seen = [];
      for (const check of fixture.checks) {
        // The check of this field must now be the first to fail.
        for (const bad of check.invalid || []) {
          await fillField(page, check, bad);
          const m = await submitExpectingAlert(page);
          assert.equal(m, check.message, `${check.name} with "${bad}"`);
          assert.equal(posts.length, 0, 'nothing was sent');
        }
        const m = await submitExpectingAlert(page);
        seen.push(m);
        assert.equal(m, check.message, `message for ${check.name}`);
        assert.equal(posts.length, 0, 'nothing was sent');
        await fillField(page, check, check.valid);
      }
      assert.deepEqual(seen, expected);
      assert.deepEqual(errors, []);
    });

    await page.fill('input[name="captcha_input"]', 'ab12c');
    await page.screenshot({ path: path.join(artifactDir, 'order-page.png'), fullPage: true });

    await step('the form posts once everything is valid', async () => {
      const m = await Promise.all([
        page.waitForURL(/formmailer\.php/),
        submitExpectingAlert(page),
      ]).then((r) => r[1]);
      assert.equal(m, null, 'no alert');
      await page.waitForTimeout(200);
      assert.equal(posts.length, 1);
    });

    await step('the POST carries the article data and the hidden fields', async () => {
      const f = posts[0].fields;
      fixture.articles.forEach((a, i) => {
        assert.equal(f[`b_name${i}`], a.name);
        assert.equal(f[`b_preis${i}`], a.priceText);
        assert.equal(f[`b_mwst${i}`], a.taxText);
        assert.equal(f[`b_bestnr${i}`], a.number);
        assert.equal(f[`b_opt_count${i}`], String(a.options.length));
        a.options.forEach((o, j) => {
          assert.equal(f[`b_opt_type${i}_${j}`], o.type);
          assert.equal(f[`b_optname${i}_${j}`], o.label);
        });
        if (a.type === 0) assert.equal(f[`b_anz${i}`], String(states[i].qty));
        if (a.type === 1) assert.equal(f[`b_anz${i}`], '1');
        if (a.type === 2) assert.equal(f[`b_anz${i}`], states[i].checked ? '1' : undefined);
        assert.equal(f[`b_ges${i}`], money(lineAmount(a, states[i])));
      });
      const t = totals(states, 'brutto');
      assert.equal(f.b_gesamt, money(t.grand));
      assert.equal(f.b_mwst, money(t.tax));
      assert.equal(f.anzahl, String(fixture.articles.length));
      assert.equal(f.formid, fixture.formId);
      assert.equal(f.email, fixture.email);
      assert.equal(f.ReturnToSender, '-1');
      assert.equal(f.captcha_input, 'ab12c');
      for (const [name, expected] of Object.entries(fixture.posted)) assert.equal(f[name], expected, name);
      assert.ok(posts[0].files[fixture.fileField].size > 0, 'the chosen file was sent');
    });

    await step('scrambled values decode back with the key', async () => {
      const f = posts[0].fields;
      for (const [name, plain] of Object.entries(fixture.scrambled)) {
        assert.notEqual(f[name], plain, `${name} is not plain`);
        assert.equal(unscramble(f[name]), plain, name);
      }
      for (const [name, plain] of Object.entries(fixture.base64)) {
        assert.equal(Buffer.from(f[name], 'base64').toString('latin1'), plain, name);
      }
    });

    await step('cookies restore the entries after a reload', async () => {
      await page.goto(brutto, { waitUntil: 'load' });
      for (const c of fixture.cookies) {
        if (c.kind === 'text') assert.equal(await value(page, c.name), c.value, c.name);
        if (c.kind === 'radio') {
          assert.equal(await page.$eval(`input[name="${c.name}"]:checked`, (el) => el.value), c.value, c.name);
        }
        if (c.kind === 'select') {
          assert.equal(await page.$eval(`select[name="${c.name}"]`, (el) => el.options[el.selectedIndex].text), c.value);
        }
        if (c.kind === 'check') assert.equal(await page.isChecked(`input[name="${c.name}"]`), true, c.name);
      }
      assert.deepEqual(errors, []);
    });

    await step('netto: tax is added to the net amounts', async () => {
      const netto = await newPage(context, errors);
      await netto.goto(`${base}/${fixture.pages.netto}`, { waitUntil: 'load' });
      const s = freshStates();
      fixture.articles.forEach((a, i) => {
        if (a.type === 1) s[i].qty = 1;
      });
      await expectTotals(netto, s, 'netto');
      for (let i = 0; i < fixture.articles.length; i++) {
        const a = fixture.articles[i];
        if (a.type === 0) {
          await setQuantity(netto, i, '4');
          s[i].qty = 4;
        }
        if (a.type === 2) {
          await netto.click(`input[name="b_anz${i}"]`);
          s[i].checked = true;
        }
        a.options.forEach((o, j) => {
          if (o.type === 'Price' && o.entries.length > 1) s[i].options[j] = 0;
        });
        await expectTotals(netto, s, 'netto');
      }
      for (let i = 0; i < fixture.articles.length; i++) {
        const a = fixture.articles[i];
        for (let j = 0; j < a.options.length; j++) {
          const o = a.options[j];
          if (o.type !== 'Price' || o.entries.length < 2) continue;
          await netto.selectOption(`select[name="b_opt${i}_${j}"]`, { index: 1 });
          s[i].options[j] = o.entries[1].price;
          await expectTotals(netto, s, 'netto');
        }
      }
      await netto.click('input[type="reset"]');
      await netto.waitForTimeout(100);
      const zero = freshStates();
      fixture.articles.forEach((a, i) => {
        if (a.type === 1) zero[i].qty = 1;
      });
      await expectTotals(netto, zero, 'netto');
      await netto.screenshot({ path: path.join(artifactDir, 'order-page-netto.png'), fullPage: true });
      assert.deepEqual(errors, []);
    });

    await step('a page without taxed articles has no tax line and still adds up', async () => {
      const plain = await newPage(context, errors);
      await plain.goto(`${base}/untaxed.htm`, { waitUntil: 'load' });
      assert.equal(await plain.locator('[name="b_mwst"]').count(), 0, 'no tax line');
      await setQuantity(plain, 0, '7');
      assert.equal(await value(plain, 'b_ges0'), money(7 * 1.2));
      assert.equal(await value(plain, 'b_gesamt'), money(7 * 1.2));
      let alerted = null;
      plain.once('dialog', async (d) => { alerted = d.message(); await d.accept(); });
      await Promise.all([plain.waitForURL(/formmailer\.php/), plain.click('input[type="submit"]')]);
      assert.equal(alerted, null);
      assert.equal(posts.length, 2);
      assert.equal(posts[1].fields.b_anz0, '7');
      assert.equal(posts[1].fields.b_mwst, undefined);
      assert.deepEqual(errors, []);
    });

    await step('a surcharge typed as 2,499 and a price typed as 4,499 are shown, sent and added as 2,50 and 4,50', async () => {
      const r = await newPage(context, errors);
      await r.goto(`${base}/rounded.htm`, { waitUntil: 'load' });
      const glanz = r.locator('select[name="b_opt0_0"] option').nth(1);
      assert.equal(await glanz.getAttribute('value'), 'Glanz#2.50', 'sent value');
      assert.match(await glanz.textContent(), /^Glanz - 2,50 /, 'shown text');
      await r.selectOption('select[name="b_opt0_0"]', { index: 1 });
      await setQuantity(r, 0, '10');
      assert.equal(await value(r, 'b_ges0'), money(25), 'line total of 10 units');
      assert.equal(await value(r, 'b_gesamt'), money(25), 'grand total');
      assert.equal(await r.locator('input[name="b_preis1"]').getAttribute('value'), '4.5', 'sent price');
      await setQuantity(r, 1, '10');
      assert.equal(await value(r, 'b_ges1'), money(45), 'line total of 10 at 4,499 shown as 4,50');
      assert.equal(await value(r, 'b_gesamt'), money(70), 'grand total with both');
      assert.deepEqual(errors, []);
    });

    await step('netto carts add up: the tax rounded to the cent, half up, and the total the lines plus that tax', async () => {
      const r = await newPage(context, errors);
      await r.goto(`${base}/${fixture.carts.pages.netto}`, { waitUntil: 'load' });
      assert.deepEqual(
        await r.evaluate(() => [8.455, 9.555, -8.455, 0.005, 1.005, 2.675, 8.4549999, 0, 123456.785].map(roundCents)),
        [8.46, 9.56, -8.46, 0.01, 1.01, 2.68, 8.45, 0, 123456.79]);
      const carts = cartsToTry();
      const shown = await shownForCarts(r, carts);
      // The three carts the customer reported, as a shop owner works them out.
      assert.deepEqual(shown.slice(0, 3), [
        { tax: '8,46 €', total: '52,96 €' },
        { tax: '25,73 €', total: '384,83 €' },
        { tax: '9,56 €', total: '137,66 €' },
      ]);
      const wrong = carts.filter((c, n) => {
        const e = cartExpectation(c, 'netto');
        return shown[n].tax !== e.tax || shown[n].total !== e.total;
      });
      assert.equal(wrong.length, 0, `${wrong.length} of ${carts.length} carts, first ${JSON.stringify(wrong[0])}`);
      assert.deepEqual(errors, []);
    });

    await step('brutto carts show what they always showed', async () => {
      const r = await newPage(context, errors);
      await r.goto(`${base}/${fixture.carts.pages.brutto}`, { waitUntil: 'load' });
      const carts = cartsToTry();
      const shown = await shownForCarts(r, carts);
      assert.deepEqual(shown[0], { tax: '7,11 €', total: '44,50 €' });
      const wrong = carts.filter((c, n) => {
        const e = cartExpectation(c, 'brutto');
        return shown[n].tax !== e.tax || shown[n].total !== e.total;
      });
      assert.equal(wrong.length, 0, `${wrong.length} of ${carts.length} carts, first ${JSON.stringify(wrong[0])}`);
      assert.deepEqual(errors, []);
    });

    await step('back from the form mailer, the totals belong to the quantities shown', async () => {
      const r = await newPage(context, errors);
      await r.goto(`${base}/${fixture.carts.pages.netto}`, { waitUntil: 'load' });
      await setQuantity(r, 1, '23');
      await r.selectOption('select[name="b_opt1_0"]', { index: 1 });
      await setQuantity(r, 0, '40');
      const expected = cartExpectation({ qty: [40, 23, 0, 0, 0], option: { 1: 1 } }, 'netto');
      const before = posts.length;
      await Promise.all([r.waitForURL(/formmailer\.php/), r.click('input[type="submit"]')]);
      await r.waitForTimeout(200);
      assert.equal(posts.length, before + 1);
      assert.equal(posts[before].fields.b_mwst, expected.tax, 'tax sent');
      assert.equal(posts[before].fields.b_gesamt, expected.total, 'total sent');
      await r.goBack({ waitUntil: 'load' });
      await r.waitForTimeout(300);
      // The page was loaded again and the browser put the entries back (no page cache).
      assert.equal(await r.evaluate(() => performance.getEntriesByType('navigation')[0].type), 'back_forward');
      assert.equal(await value(r, 'b_anz0'), '40', 'quantity put back');
      assert.equal(await value(r, 'b_anz1'), '23', 'quantity put back');
      assert.equal(await r.$eval('select[name="b_opt1_0"]', (el) => el.selectedIndex), 1, 'surcharge put back');
      assert.equal(await value(r, 'b_ges0'), cents(40 * 99), 'line total');
      assert.equal(await value(r, 'b_ges1'), cents(23 * 1540), 'line total');
      assert.equal(await r.inputValue('#kalumo-mwst'), expected.tax, 'tax');
      assert.equal(await r.inputValue('#kalumo-gesamt'), expected.total, 'total');
      assert.deepEqual(errors, []);
    });

    const clash = fixture.clash;
    const clashMoney = (v) => v.toFixed(2).replace('.', ',') + ' ' + clash.currency;
    await step('fields named like the page\'s own controls: the order still shows, totals and sends', async () => {
      const page2 = await newPage(context, errors);
      await page2.goto(`${base}/${clash.page}`, { waitUntil: 'load' });
      assert.equal(await page2.isVisible('input[name="b_anz0"]'), true, 'the order table shows');
      await setQuantity(page2, 0, '2');
      await setQuantity(page2, 1, '1');
      const [kaffee, tee] = clash.articles;
      const grand = 2 * kaffee.price + tee.price;
      const tax = (2 * kaffee.price * kaffee.tax) / (kaffee.tax + 100) + (tee.price * tee.tax) / (tee.tax + 100);
      assert.equal(await page2.inputValue('#kalumo-gesamt'), clashMoney(grand), 'grand total with its currency');
      assert.equal(await page2.inputValue('#kalumo-mwst'), clashMoney(tax), 'tax');
      assert.equal(await page2.inputValue('input[type="submit"]'), clash.sendButton, 'a quote in a caption');
      // The mandatory field's check finds its own control, not the page's hidden one.
      assert.match(await submitExpectingAlert(page2), /Anzahl Personen/);
      for (const name of clash.shadowing) await page2.fill(`#kalumo-fields [name="${name}"]`, `Eingabe ${name}`);
      await page2.fill(`[name="${clash.text}"]`, 'Muster GmbH');
      const before = posts.length;
      await Promise.all([page2.waitForURL(/formmailer\.php/), page2.click('input[type="submit"]')]);
      await page2.waitForTimeout(200);
      assert.equal(posts.length, before + 1);
      const sent = posts[posts.length - 1];
      const twice = sent.names.filter((n, i) => sent.names.indexOf(n) !== i);
      assert.deepEqual(twice, [], 'every name is sent once');
      assert.equal(sent.fields.anzahl, String(clash.articles.length));
      assert.equal(sent.fields.subject, clash.subject);
      assert.equal(sent.fields.currency, clash.currency);
      assert.equal(sent.fields.b_gesamt, clashMoney(grand));
      assert.equal(sent.fields.b_anz0, '2');
      assert.equal(sent.fields[clash.text], 'Muster GmbH');
      assert.deepEqual(errors, []);
    });

    await step('a remembered radio entry that no longer exists restores the other fields', async () => {
      await context.addCookies([
        { name: clash.radio, value: '7', url: base },
        { name: clash.text, value: 'Beispiel AG', url: base },
      ]);
      const page3 = await newPage(context, errors);
      await page3.goto(`${base}/${clash.page}`, { waitUntil: 'load' });
      assert.equal(await page3.inputValue(`[name="${clash.text}"]`), 'Beispiel AG');
      assert.equal(await page3.locator(`input[name="${clash.radio}"]:checked`).count(), 0);
      assert.deepEqual(errors, []);
    });

    await step('no script error in the whole run', async () => {
      assert.deepEqual(errors, []);
    });
  } finally {
    if (context) await context.close().catch(() => {});
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// Puts a value into the control of a mandatory field, whatever its kind.
async function fillField(page, check, v) {
  switch (check.kind) {
    case 'text':
      await page.fill(`[name="${check.name}"]`, v);
      break;
    case 'radio':
      await page.check(`input[name="${check.name}"][value="${v}"]`);
      break;
    case 'select':
      await page.selectOption(`select[name="${check.name}"]`, { label: v });
      break;
    case 'check':
      await page.check(`input[name="${v}"]`);
      break;
    case 'file':
      await page.setInputFiles(`input[name="${check.name}"]`, {
        name: 'auftrag.txt', mimeType: 'text/plain', buffer: Buffer.from('Auftrag'),
      });
      break;
    case 'calendar': {
      // Open the pop-up calendar after the box and pick a day.
      await page.click(`input[name="${check.name}"] ~ button`);
      await page.locator(`input[name="${check.name}"] ~ .dyncal td.day`, { hasText: /^15$/ }).click();
      const shown = await value(page, check.name);
      assert.match(shown, /^15\.\d\d\.\d{4}$/, 'formatted date');
      break;
    }
    default:
      throw new Error(`unknown kind ${check.kind}`);
  }
}

// The whole run is bounded: a hung browser ends the test instead of the CTest timeout.
setTimeout(() => {
  console.log(`FAIL run did not finish within 240 s\n${passed} passed, ${failed + 1} failed`);
  process.exit(1);
}, 240000).unref();

main()
  .catch((e) => {
    failed++;
    console.log(`FAIL run\n${e && e.stack ? e.stack : e}`);
  })
  .finally(() => {
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed === 0 && passed > 0 ? 0 : 1);
  });
