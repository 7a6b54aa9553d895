#!/usr/bin/env python3
# The README's table of demo accounts is the list ./belvok run prints: the accounts of
# db/demo/accounts.tsv with their passwords, in the file's order; the schema owner is none of them.
import re, sys

top = sys.argv[1]
listed = []
for line in open(f'{top}/db/demo/accounts.tsv', encoding='utf-8'):
    fields = line.rstrip('\n').split('\t')
    if not line.startswith('#') and len(fields) >= 2:
        listed.append((fields[0], fields[1]))
table = re.findall(r'^\| `([^`]+)` \| `([^`]+)` \|', open(f'{top}/README.md', encoding='utf-8').read(), re.M)
failed = False
if table != listed:
    print('README table:  ', table)
    print('accounts file: ', listed)
    failed = True
if any(user == 'belvokogr' for user, _ in listed):
    print("the demo accounts name the schema owner's password")
    failed = True
sys.exit(1 if failed else 0)
