#pragma once

// Addresses for the e-mail check of a single-line field. The page's script and the server-side
// fragment each run the whole list, for a UTF-8 and a windows-1252 page, so both must take
// exactly the addresses marked as taken. A windows-1252 page cannot send letters beyond its own:
// an address marked `utf8Only` is taken only on a UTF-8 page. Addresses are UTF-8.
struct EmailAddress
{
    const char *tag;
    const char *address;
    bool taken;
    bool utf8Only = false;

    bool takenOn(bool utf8Page) const { return taken && (utf8Page || !utf8Only); }
};

inline constexpr EmailAddress kEmailAddresses[] = {
    // Addresses customers really have.
    {"plus in the name", "erika+laden@gmail.com", true},
    {"ending of seven letters", "erika@stadt.hamburg", true},
    {"ending example", "laden@sonnenhang.example", true},
    {"subdomains, dot and hyphen", "a.b-c@sub.example.co.uk", true},
    {"punycode domain", "info@xn--mller-kva.de", true},
    {"capitals", "Max.Mustermann@Example.DE", true},
    {"underscore", "x_y@mail.online", true},
    {"ending museum", "kunde@shop.museum", true},
    {"percent sign", "a%b@c.de", true},
    {"digits only", "123@456.de", true},
    {"label of 63 characters", "a@bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.de", true},
    {"254 characters",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa@"
     "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb."
     "ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc."
     "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddd.de",
     true},
    // No address at all.
    {"empty", "", false},
    {"no at sign", "abc", false},
    {"no ending", "a@b", false},
    {"ending of one letter", "a@b.c", false},
    {"blank in the name", "a b@c.de", false},
    {"text after the address", "a@b.de x", false},
    {"blank before", " a@b.de", false},
    {"no name", "@b.de", false},
    {"empty label", "a@.de", false},
    {"two at signs", "a@b@c.de", false},
    {"two addresses", "a@b.de,c@d.de", false},
    {"final line break", "a@b.de\n", false},
    {"second header line", "a@b.de\r\nBcc: c@d.de", false},
    {"255 characters",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa@"
     "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb."
     "ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc."
     "ddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd.de",
     false},
    // Dots and hyphens out of place.
    {"name starts with a dot", ".a@b.de", false},
    {"name ends with a dot", "a.@b.de", false},
    {"two dots in the name", "a..b@c.de", false},
    {"two dots in the domain", "a@b..de", false},
    {"domain ends with a dot", "a@b.de.", false},
    {"label starts with a hyphen", "a@-b.de", false},
    {"label ends with a hyphen", "a@b-.de", false},
    {"label of 64 characters", "a@bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.de", false},
    {"underscore in the domain", "a@b_c.de", false},
    // Endings that are no domain name, and text the pattern does not know.
    {"digit in the ending", "a@b.d3", false},
    {"numeric address", "a@1.2.3.4", false},
    {"address literal", "a@[127.0.0.1]", false},
    {"quote in the name", "a\"b@c.de", false},
    {"umlaut in the name", "m\xc3\xbcller@example.de", false},
    // Domains with letters beyond A-Z, as the shops' customers have them. Written as they
    // are, except for the invisible characters.
    {"umlaut in the domain", "info@müller.de", true},
    {"umlauts and a hyphen", "laden@bücher-stübchen.de", true},
    {"capital umlaut and sharp s", "LADEN@MÜLLER-STRAßE.DE", true},
    {"accents and haceks", "kunde@café-škoda.cz", true},
    {"umlaut in the ending", "a@b.öä", true},
    {"label of 63 umlauts", "a@üüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüü.de", true},
    {"cyrillic domain", "a@пример.рф", true, true},
    {"letters with combining marks", "a@भारत.de", true, true},
    {"umlaut written with a combining mark", "a@mu\xcc\x88ller.de", true, true},
    // Letters beyond A-Z do not make the rest of the rules any looser.
    {"umlaut label starts with a hyphen", "a@-müller.de", false},
    {"umlaut label ends with a hyphen", "a@müller-.de", false},
    {"umlaut label of 64 characters", "a@üüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüü.de", false},
    {"ending of one umlaut", "a@b.ü", false},
    {"digit in an umlaut ending", "a@b.ü3", false},
    {"combining mark starts a label", "a@\xcc\x88ller.de", false},
    {"multiplication sign in the domain", "a@b×c.de", false},
    {"euro sign in the domain", "a@müller€.de", false},
    {"no-break space in the domain", "a@müller\xc2\xa0.de", false},
    {"invisible joiner in the domain", "a@mül\xe2\x80\x8dler.de", false},
    {"character reference in the domain", "a@&#1087;.de", false},
    {"umlaut after the address", "a@b.de ü", false},
};
