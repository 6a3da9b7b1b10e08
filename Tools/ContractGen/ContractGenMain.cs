using System;
using System.IO;
using System.Text;

namespace ContractGen
{
    /// <summary>
    /// ContractGen.exe schema.proto output.cs: writes the contracts of the schema and their codecs, leaving the output
    /// untouched when its text would not change (so nothing that depends on it rebuilds).
    /// </summary>
    public static class ContractGenMain
    {
        public static int Main(string[] args)
        {
            if (args.Length != 2)
            {
                Console.Error.WriteLine("usage: ContractGen.exe <schema.proto> <output.cs>");
                return 2;
            }
            try
            {
                ProtoSchema schema = ProtoSchemaReader.Read(File.ReadAllText(args[0], Encoding.UTF8));
                if (string.IsNullOrEmpty(schema.Package))
                    throw new SchemaException(1, "the schema declares no package (the contracts' namespace)");
                string text = ContractWriter.Write(schema, Path.GetFileName(args[0])) + CodecEmitter.Write(schema);
                if (File.Exists(args[1]) && File.ReadAllText(args[1], Encoding.UTF8) == text)
                    return 0;
                string temporary = args[1] + ".tmp";
                File.WriteAllText(temporary, text, new UTF8Encoding(false));
                if (File.Exists(args[1]))
                    File.Delete(args[1]);
                File.Move(temporary, args[1]);
                return 0;
            }
            catch (Exception e) when (e is SchemaException || e is IOException || e is UnauthorizedAccessException)
            {
                Console.Error.WriteLine("ContractGen: " + args[0] + ": " + e.Message);
                return 1;
            }
        }
    }
}
