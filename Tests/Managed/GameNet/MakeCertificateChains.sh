#!/usr/bin/env bash
# Certificate chains for the pinning tests, made afresh in a folder: the pinned certificate (a
# self-signed authority for 127.0.0.1) and, each as <name>.pem (the chain the server presents,
# leaf first) with <name>.key:
#   pinned   the pinned certificate itself
#   genuine  a leaf for 127.0.0.1 signed by the pinned key
#   rogue    a leaf of another key that names the pinned certificate as its issuer (its subject and
#            key id), sent with the pinned certificate behind it
#   self     a self-signed leaf for 127.0.0.1, sent with the pinned certificate behind it
#   expired  a leaf for 127.0.0.1 signed by the pinned key whose validity ended
#   otherhost  a leaf signed by the pinned key for another host name
#   MakeCertificateChains.sh <folder>
set -euo pipefail
cd "$1"
ssl() { openssl "$@" 2>/dev/null; }
key() { ssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$1"; }
request() { ssl req -new -key "$1" -subj "/CN=$2" -addext "subjectAltName=$3" -out "$4"; }

cat >ca.cnf <<'CONF'
[ca]
default_ca = signer
[signer]
database = index.txt
new_certs_dir = .
serial = serial
default_md = sha256
policy = any
copy_extensions = copy
x509_extensions = leaf
unique_subject = no
[any]
commonName = supplied
[leaf]
basicConstraints = CA:false
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
CONF
# Signs request $1 with authority $2 (key $3) into $4, valid from $5 to $6.
sign() {
  : >index.txt
  echo 01 >serial
  ssl ca -batch -config ca.cnf -notext -in "$1" -cert "$2" -keyfile "$3" -out "$4" -startdate "$5" -enddate "$6"
}
from=$(date -u -d '-1 day' +%Y%m%d%H%M%SZ)
until=$(date -u -d '+7 days' +%Y%m%d%H%M%SZ)

key pinned.key
ssl req -x509 -key pinned.key -subj "/O=Tarnu Test/CN=127.0.0.1" -days 7 -addext "subjectAltName=IP:127.0.0.1" \
  -addext "basicConstraints=critical,CA:true" -addext "subjectKeyIdentifier=hash" -out pinned.crt
cp pinned.crt pinned.pem

key genuine.key
request genuine.key 127.0.0.1 IP:127.0.0.1 genuine.csr
sign genuine.csr pinned.crt pinned.key genuine.pem "$from" "$until"

cp genuine.key expired.key
sign genuine.csr pinned.crt pinned.key expired.pem 20200101000000Z 20200102000000Z

key otherhost.key
request otherhost.key other.example DNS:other.example otherhost.csr
sign otherhost.csr pinned.crt pinned.key otherhost.pem "$from" "$until"

# The rogue authority: the pinned certificate's subject and key id over another key.
key rogue.key
keyid=$(ssl x509 -in pinned.crt -noout -ext subjectKeyIdentifier | tail -1 | tr -d ' ')
ssl req -x509 -key rogue.key -subj "/O=Tarnu Test/CN=127.0.0.1" -days 7 -addext "basicConstraints=critical,CA:true" \
  -addext "subjectKeyIdentifier=$keyid" -out rogue-authority.crt
request rogue.key 127.0.0.1 IP:127.0.0.1 rogue.csr
sign rogue.csr rogue-authority.crt rogue.key rogue-leaf.crt "$from" "$until"
cat rogue-leaf.crt pinned.crt >rogue.pem

key self.key
ssl req -x509 -key self.key -subj "/CN=127.0.0.1" -days 7 -addext "subjectAltName=IP:127.0.0.1" -out self.crt
cat self.crt pinned.crt >self.pem
