// Attribute classes of the engine interface that carry no behaviour of their own.
using System;

namespace TarnuEngine
{
    // Marks script classes that also run in edit mode.
    [AttributeUsage(AttributeTargets.Class)]
    public sealed class EditModeAttribute : Attribute
    {
        public EditModeAttribute() {}
    }

    // Marks a script class whose Update, LateUpdate and FixedUpdate messages do their work only in
    // the pass an Int32 field of it selects: each pass leaves out the instances whose field does not
    // hold that pass's mode (-1: the pass always calls the message). The field is read at each pass.
    [AttributeUsage(AttributeTargets.Class)]
    public sealed class UpdatePassModesAttribute : Attribute
    {
        public readonly string field;
        public readonly int updateMode;
        public readonly int lateUpdateMode;
        public readonly int fixedUpdateMode;

        public UpdatePassModesAttribute(string field, int updateMode, int lateUpdateMode, int fixedUpdateMode)
        {
            this.field = field;
            this.updateMode = updateMode;
            this.lateUpdateMode = lateUpdateMode;
            this.fixedUpdateMode = fixedUpdateMode;
        }
    }

    // Marks internal calls that need no managed wrapper.
    public sealed class WrapperlessIcall : Attribute
    {
        public WrapperlessIcall() {}
    }

    public sealed class WriteAccessAttribute : Attribute
    {
        public WriteAccessAttribute() {}
    }

    // The component types a script class needs on its game object; added before the script.
    [AttributeUsage(AttributeTargets.Class, AllowMultiple = true)]
    public sealed class RequiredComponentsAttribute : Attribute
    {
        public Type m_Type0;
        public Type m_Type1;
        public Type m_Type2;

        public RequiredComponentsAttribute(Type requiredComponent) { m_Type0 = requiredComponent; }
    }

    public enum TypeRuleKind
    {
        TypeReferencedByFirstArgument,
        TypeReferencedBySecondArgument,
        ArrayOfTypeReferencedByFirstArgument,
        ArrayOfTypeReferencedBySecondArgument,
        TypeOfFirstArgument,
    }

    // How a tool infers the result type of the marked method.
    [AttributeUsage(AttributeTargets.Method)]
    public sealed class TypeRuleAttribute : Attribute
    {
        readonly string rule;

        public TypeRuleAttribute(TypeRuleKind rule) { this.rule = rule.ToString(); }
        public TypeRuleAttribute(string rule) { this.rule = rule; }

        public override string ToString() { return rule; }
    }
}
