// The game's text scrambling, whose result request 65658 carries beside the plain text: the text's
// UTF-8 bytes XOR the key's bytes (repeated), as Base64. It only keeps the text from reading at a
// glance on the wire; it protects nothing (the client holds the key). The key is the client
// setting "textCipherKey", DefaultKey when the setting is absent or empty.
using System;
using System.Text;
using GameScripts.Config;

namespace GameScripts.Net
{
    public static class TextCipher
    {
        public const string KeySetting = "textCipherKey";
        public const string DefaultKey = "tarnu-text";

        public static string Transform(string text)
        {
            if (text == null)
                return null;
            byte[] key = Encoding.UTF8.GetBytes(Key());
            byte[] bytes = Encoding.UTF8.GetBytes(text);
            for (int i = 0; i < bytes.Length; i++)
                bytes[i] ^= key[i % key.Length];
            return Convert.ToBase64String(bytes);
        }

        static string Key()
        {
            string key = ClientConfig.GetString(KeySetting, DefaultKey);
            return string.IsNullOrEmpty(key) ? DefaultKey : key;
        }
    }
}
