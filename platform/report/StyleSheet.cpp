#include "StyleSheet.h"

#include "CssText.h"

#include <optional>

namespace report::html {

QVector<Declaration> parseDeclarations(QStringView css)
{
    QVector<Declaration> out;
    const QString text = withoutComments(css);
    CssText in(text);
    while (!in.atEnd()) {
        const QStringView declaration = in.readUntil(u";", true);
        in.skip();
        const qsizetype colon = declaration.indexOf(u':');
        if (colon <= 0)
            continue;
        Declaration d;
        d.property = asciiLower(declaration.left(colon).trimmed());
        QString value = declaration.mid(colon + 1).trimmed().toString();
        const qsizetype bang = value.lastIndexOf(u'!');
        if (bang >= 0
            && QStringView(value).mid(bang + 1).trimmed().compare(u"important", Qt::CaseInsensitive)
                == 0) {
            d.important = true;
            value = value.left(bang).trimmed();
        }
        d.value = value;
        if (!d.property.isEmpty() && !d.value.isEmpty())
            out.append(d);
    }
    return out;
}

QPair<bool, bool> mediaApplies(QStringView media)
{
    if (media.trimmed().isEmpty())
        return {true, true};
    bool may = false;
    bool sure = false;
    for (QStringView query : splitTopLevel(media, u',')) {
        QString q = asciiLower(query.trimmed());
        bool negated = false;
        if (q.startsWith(u"not ")) {
            negated = true;
            q = q.mid(4).trimmed();
        } else if (q.startsWith(u"only ")) {
            q = q.mid(5).trimmed();
        }
        QString type = QStringLiteral("all");
        bool features = q.startsWith(u'(');
        if (!features) {
            const qsizetype space = q.indexOf(u' ');
            type = space < 0 ? q : q.left(space);
            features = space >= 0;
        }
        const bool screen = type == u"all" || type == u"screen";
        if (!negated) {
            if (!screen)
                continue;
            may = true;
            sure = sure || !features;
        } else if (!screen) {
            may = sure = true; // "not print": on screen, whatever its features say
        } else if (features) {
            may = true;
        }
    }
    return {may, sure};
}

void StyleSheet::add(QStringView css, bool uncertain)
{
    const QString text = withoutComments(css);
    // Rules of a block, at any depth; `uncertain` when the block's condition cannot be read.
    struct Reader
    {
        StyleSheet *sheet;
        CssText in;

        void rules(bool uncertainBlock)
        {
            while (true) {
                in.skipSpace();
                if (in.atEnd())
                    return;
                if (in.peek() == u'}') {
                    in.skip();
                    return;
                }
                if (in.peek() == u'@') {
                    in.skip();
                    const QString name = asciiLower(readIdent(in));
                    const QStringView prelude = in.readUntil(u"{;");
                    if (in.peek() != u'{') {
                        in.skip(); // @import, @charset, @namespace: nothing to apply
                        continue;
                    }
                    in.skip();
                    if (name == u"media") {
                        const auto [may, sure] = mediaApplies(prelude);
                        if (may)
                            rules(uncertainBlock || !sure);
                        else
                            in.skipBlock();
                    } else if (name == u"supports" || name == u"container" || name == u"document"
                               || name == u"-moz-document" || name == u"scope") {
                        rules(true);
                    } else if (name == u"layer") {
                        rules(uncertainBlock);
                    } else {
                        in.skipBlock(); // @page, @font-face, Word's @list: no element's rules
                    }
                    continue;
                }
                const QStringView prelude = in.readUntil(u"{");
                if (in.atEnd())
                    return;
                in.skip();
                block(prelude, uncertainBlock);
            }
        }

        // A rule's block: its declarations, and nested rules read as uncertain.
        void block(QStringView prelude, bool uncertainBlock)
        {
            QString declarations;
            while (true) {
                declarations += in.readUntil(u"{};");
                if (in.atEnd())
                    break;
                const QChar c = in.peek();
                in.skip();
                if (c == u'}')
                    break;
                if (c == u';') {
                    declarations += u';';
                    continue;
                }
                // A nested rule: what was read since the last ';' is its selector, read within
                // this rule's ("&" stands for it).
                const qsizetype semicolon = declarations.lastIndexOf(u';');
                const QString nested = declarations.mid(semicolon + 1).trimmed();
                declarations.truncate(semicolon + 1);
                if (nested.startsWith(u'@')) {
                    const bool media = nested.startsWith(u"@media", Qt::CaseInsensitive);
                    if (media && !mediaApplies(QStringView(nested).mid(6)).first)
                        in.skipBlock();
                    else
                        block(prelude, true);
                    continue;
                }
                QStringList within;
                for (QStringView outer : splitTopLevel(prelude, u','))
                    for (QStringView inner : splitTopLevel(nested, u',')) {
                        const QString o = outer.trimmed().toString();
                        const QString n = inner.trimmed().toString();
                        if (!o.isEmpty() && !n.isEmpty())
                            within.append(n.contains(u'&') ? QString(n).replace(u'&', o)
                                                           : o + u' ' + n);
                    }
                block(within.join(u", "), true);
            }
            const QVector<Declaration> parsed = parseDeclarations(declarations);
            if (parsed.isEmpty())
                return;
            for (QStringView selector : splitTopLevel(prelude, u',')) {
                std::optional<Selector> s = parseSelector(selector.trimmed());
                if (!s)
                    continue;
                s->uncertain = s->uncertain || uncertainBlock;
                sheet->m_rules.push_back(Rule{*s, parsed, int(sheet->m_rules.size())});
            }
        }
    };
    Reader reader{this, CssText(text)};
    reader.rules(uncertain);
}

StyleSheet StyleSheet::fromDocument(const Node &root)
{
    StyleSheet sheet;
    std::vector<const Node *> pending{&root};
    // Document order: depth first, children left to right.
    while (!pending.empty()) {
        const Node *n = pending.back();
        pending.pop_back();
        if (n->name == u"style") {
            const auto [may, sure] = mediaApplies(n->attribute(u"media"));
            if (may) {
                QString css;
                for (const auto &child : n->children)
                    css += child->text;
                sheet.add(css, !sure);
            }
            continue;
        }
        for (auto it = n->children.rbegin(); it != n->children.rend(); ++it)
            if (!(*it)->isText())
                pending.push_back(it->get());
    }
    return sheet;
}

} // namespace report::html
