#pragma once

// Addresses for the e-mail check of a single-line field. The page's script and the server-side
// fragment each run the whole list, so both must take exactly the addresses marked as taken.
struct EmailAddress
{
    const char *tag;
    const char *address;
    bool taken;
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
    {"umlaut in the domain", "info@m\xc3\xbcller.de", false},
};
